#include "game/pause/restart.h"

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/game_mode.h"
#include "game/modes/play_modes.h"
#include "game/modes/run_state.h"

namespace game {

bool GameHasScore(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) return brick->score > 0;
  if (auto* block = world.findObjectOfType<BlockInGame>()) return block->score > 0;
  return false;
}

void RestartGame(engine::Engine& engine) {
  // The game is given up, not finished: nothing of it is kept, counted or scored.
  if (const PlayMode* mode = CurrentPlayMode(engine)) DropKeptGame(engine, mode->key);
  runState(engine).continueMode.clear();
  // A paused brick game stopped time; the new game runs on it.
  engine.time().timeScale = 1;
  Choose_Game_For_Restart(engine);
}

}  // namespace game
