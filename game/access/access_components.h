// Registration of the screen reader's component type.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerAccessComponents(engine::ComponentRegistry& registry);

}  // namespace game
