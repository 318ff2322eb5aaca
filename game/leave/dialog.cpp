#include "game/leave/dialog.h"

#include "engine/engine.h"
#include "game/leave/game_pause.h"

namespace game {

void Dialog::awake() {
  // Stays false when there was no running brick game to hold, so Close will not resume one.
  if (holdsGame) heldGame = HoldGame(world());
}

void Dialog::Close() {
  if (heldGame) ReleaseGame(world());
  // Cleared so that a repeated Close cannot release twice.
  heldGame = false;
  engine().destroy(&gameObject());
}

}  // namespace game
