/*
 * A click destroys the menu's root object, then moves the marker through the GameMode looked up at
 * awake.
 */
#include "game/menus/b_close_mode_menu.h"

#include "engine/engine.h"

namespace game {

void B_Close_Mode_Menu::awake() { gameMode = world().findObjectOfType<GameMode>(); }

void B_Close_Mode_Menu::onButtonClick() {
  engine().destroy(Mode_Menu.get());
  // Without a GameMode the menu still closes.
  if (gameMode) gameMode->Marker_Move_to_Spawn_Position();
}

}  // namespace game
