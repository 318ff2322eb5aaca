// Registration of the pause menu's component types.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerPauseComponents(engine::ComponentRegistry& registry);

}  // namespace game
