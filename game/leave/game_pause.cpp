/*
 * Looks the game up by type on every call and stores nothing; the hold lives in the brick game's
 * isPaused and in the caller's record of HoldGame's result.
 */
#include "game/leave/game_pause.h"

#include "engine/core/world.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"

namespace game {

bool GameIsOver(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) return !brick->brickInvInGame_bool;
  if (auto* block = world.findObjectOfType<BlockInGame>()) return !block->BlockInGame_bool;
  // With neither game in the scene the answer is false, so menus can still open their questions.
  return false;
}

bool HoldGame(const engine::World& world) {
  auto* brick = world.findObjectOfType<BrickInvInGame>();
  if (!brick || brick->isPaused) return false;
  brick->PauseGame();
  return true;
}

void ReleaseGame(const engine::World& world) {
  auto* brick = world.findObjectOfType<BrickInvInGame>();
  // Resumes a paused brick game whoever paused it, so call this only after HoldGame returned true.
  if (brick && brick->isPaused) brick->ResumeGame();
}

}  // namespace game
