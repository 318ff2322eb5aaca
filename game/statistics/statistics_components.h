// Registration of the statistics' component types: the screen and its buttons.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerStatisticsComponents(engine::ComponentRegistry& registry);

}  // namespace game
