/*
 * Sets up the game over screen in two steps: awake settles the game type, the best-score key and
 * the retry button, then start fills in the score. A daily game's ending takes a separate path
 * that leaves the stored best untouched.
 */
#include "game/game_over/game_over_controller.h"

#include "engine/engine.h"
#include "game/game_over/best_after_game.h"
#include "game/game_over/game_over_hand_over.h"
#include "game/modes/game_mode.h"
#include "game/modes/settings_keys.h"
#include "game/modes/run_state.h"
#include "game/daily/daily_game.h"

namespace game {

namespace {
void show(const engine::ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}
}  // namespace

void GameOverController::awake() {
  // A screen reached with no game type (a start straight into it) counts as plain 10 x 10.
  Check_Error_Global_Game_Mode(engine());
  // Both calls read the current game type, so they must follow the fallback above.
  AssignAttributes();
  Brick_Block_Mode_For_RetryButton();
}

void GameOverController::start() { UpdateGameOverScore(); }

// The key is chosen once here; UpdateGameOverScore reads and writes the best under it.
void GameOverController::AssignAttributes() { playerPrefs_HiScore_String = BestScoreKey(engine()); }

void GameOverController::Brick_Block_Mode_For_RetryButton() {
  const RunState& run = runState(engine());
  // With no game flag set neither branch runs, and both buttons stay as the scene has them.
  if (run.Global_BrickInv_Game_Bool) {
    show(brick_button_retry, true);
    show(block_button_retry, false);
  }
  if (run.Global_Block_8_8_Game_Bool || run.Global_Block_10_10_Game_Bool ||
      run.Global_Block_12_12_Game_Bool) {
    show(brick_button_retry, false);
    show(block_button_retry, true);
  }
}

void GameOverController::UpdateGameOverScore() {
  engine::SettingsStore& settings = engine().settings();
  const int score = FinalScore(engine());
  if (score_GameOver_Text) score_GameOver_Text->text = std::to_string(score);
  // A daily game is a game of its own: the mode's best is not its to beat.
  if (const std::optional<DailyEnding> ending = EndedDailyGameEnding(engine())) {
    show(score_gr, false);
    show(kubok_new_best, false);
    show(dailyEnding, true);
    if (dailyCaption) dailyCaption->text = ending->caption;
    if (dailyLine) dailyLine->text = ending->line;
    return;
  }
  // The comparison comes before the store: once written, the score would merely equal the best and
  // the trophy would stay hidden.
  const BestAfterGame best = BestAfter(settings, playerPrefs_HiScore_String, score);
  if (best.newBest) settings.setInt(playerPrefs_HiScore_String, score);
  show(score_gr, !best.newBest);
  show(kubok_new_best, best.newBest);
  if (hiScore_GameOver_Text) hiScore_GameOver_Text->text = best.shown;
}

}  // namespace game
