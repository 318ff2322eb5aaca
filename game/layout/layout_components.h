// Registration of the menus' layout components: the main menu's, the game over screen's and the
// statistics screen's.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Every object and the camera they move are required fields: a scene without one stops its
// load, naming the field.
void registerLayoutComponents(engine::ComponentRegistry& registry);

}  // namespace game
