// Registration of the daily game's component types: the daily screen and its buttons, and the
// main menu's way there.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerDailyComponents(engine::ComponentRegistry& registry);

}  // namespace game
