// Registration of the block game's component types.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The controller, the tray's pieces and the landing preview.
void registerBlockComponents(engine::ComponentRegistry& registry);

}  // namespace game
