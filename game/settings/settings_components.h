// Registration of the settings panel's component types.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerSettingsComponents(engine::ComponentRegistry& registry);

}  // namespace game
