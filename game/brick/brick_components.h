// Registration of the brick game's component types.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The controller (its scene objects are all required), the piece's drive, the cell and the
// pause button.
void registerBrickComponents(engine::ComponentRegistry& registry);

}  // namespace game
