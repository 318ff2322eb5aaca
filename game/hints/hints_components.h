// Registers the first games' hints with the component registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerHintsComponents(engine::ComponentRegistry& registry);

}  // namespace game
