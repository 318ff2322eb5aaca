/*
 * Looks up the GameMode at awake and has it place the marker; without one nothing moves.
 */
#include "game/menus/mode_menu.h"

#include "engine/core/world.h"

namespace game {

void ModeMenu::awake() {
  gameMode = world().findObjectOfType<GameMode>();
  if (gameMode) gameMode->Marker_Move_to_Mode_Position();
}

}  // namespace game
