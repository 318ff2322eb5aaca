// Registers every component type of the game by its type name, with its scene-set fields.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
