// Registration of the game over screen's component types.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The game over screen and the rate menu: the screen's controller, retry, main menu, rate, share.
void registerGameOverComponents(engine::ComponentRegistry& registry);

}  // namespace game
