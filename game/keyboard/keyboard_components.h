// Registers the keyboard's components with the component registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerKeyboardComponents(engine::ComponentRegistry& registry);

}  // namespace game
