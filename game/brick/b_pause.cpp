/*
 * Turns a pointer press into a pause or resume call on the controller found in awake; without one
 * the press does nothing.
 */
#include "game/brick/b_pause.h"

#include "engine/core/world.h"
#include "game/brick/brick_inv_in_game.h"

namespace game {

void B_Pause::awake() { brickInvInGame = world().findObjectOfType<BrickInvInGame>(); }

void B_Pause::onPointerDown(const engine::PointerEvent&) { ButtonPress(); }

void B_Pause::ButtonPress() {
  if (!brickInvInGame) return;
  if (brickInvInGame->isPaused) brickInvInGame->ResumeGame();
  else brickInvInGame->PauseGame();
}

}  // namespace game
