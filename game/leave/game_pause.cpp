#include "game/leave/game_pause.h"

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"

namespace game {

bool GameIsOver(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) return !brick->brickInvInGame_bool;
  if (auto* block = world.findObjectOfType<BlockInGame>()) return !block->BlockInGame_bool;
  return false;
}

bool HoldGame(engine::Engine& engine, const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) {
    if (brick->isPaused) return false;
    brick->PauseGame();
    return true;
  }
  if (world.findObjectOfType<BlockInGame>()) {
    engine.time().timeScale = 0;
    return true;
  }
  return false;
}

void ReleaseGame(engine::Engine& engine, const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) {
    if (brick->isPaused) brick->ResumeGame();
    return;
  }
  engine.time().timeScale = 1;
}

}  // namespace game
