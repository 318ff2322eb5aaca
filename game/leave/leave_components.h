// Registration of the back key's and the questions' component types.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void registerLeaveComponents(engine::ComponentRegistry& registry);

}  // namespace game
