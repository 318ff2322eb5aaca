// The share text of the current game: its message, its stored best, then where to get the game;
// after a daily game, what that game came to (daily_texts.h) before the same ending.
#include "engine/engine.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_texts.h"
#include "game/game_over/b_go_share.h"
#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"

namespace game {

void B_GO_Share::ChangeMessage() {
  if (const DailyOutcome* daily = EndedDailyGame(engine())) {
    shareMessageAll = DailyShareText(*daily) + shareMessage_Common;
    return;
  }
  const RunState& run = runState(engine());
  const bool match3 = run.Global_Match3_Bool;
  const std::string* message = nullptr;
  if (run.Global_BrickInv_Game_Bool)
    message = match3 ? &shareMessage_BrickInv_Match3 : &shareMessage_BrickInv;
  else if (run.Global_Block_8_8_Game_Bool)
    message = match3 ? &shareMessage_Block_8_8_Match3 : &shareMessage_Block_8_8;
  else if (run.Global_Block_10_10_Game_Bool)
    message = match3 ? &shareMessage_Block_10_10_Match3 : &shareMessage_Block_10_10;
  else if (run.Global_Block_12_12_Game_Bool)
    message = match3 ? &shareMessage_Block_12_12_Match3 : &shareMessage_Block_12_12;
  if (!message) return;
  // The best, not the last score: the game over screen has already stored a new best.
  shareMessageAll = *message + std::to_string(engine().settings().getInt(BestScoreKey(engine()))) +
                    shareMessage_Common;
}

}  // namespace game
