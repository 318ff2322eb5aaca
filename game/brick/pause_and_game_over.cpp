// Pause (the player's button, the system's pause, the loss of focus), the time played, the
// feedback when points are scored, and the end of the game with its hand-over to the game over
// screen.
#include "engine/engine.h"
#include "game/game_over/game_over_hand_over.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/haptics/vibration.h"
#include "game/hud/score_feedback.h"
#include "game/kept/kept_games.h"

namespace game {

void BrickInvInGame::PauseGame() {
  engine().time().timeScale = 0;
  if (b_pause) b_pause->setActive(false);
  if (b_resume) b_resume->setActive(true);
  isPaused = true;
}

void BrickInvInGame::ResumeGame() {
  engine().time().timeScale = 1;
  if (b_pause) b_pause->setActive(true);
  if (b_resume) b_resume->setActive(false);
  isPaused = false;
}

void BrickInvInGame::update() {
  if (brickInvInGame_bool && !isPaused) tally.seconds += engine().time().deltaTime;
}

void BrickInvInGame::onApplicationPause(bool paused) {
  Global_Pause = paused;
  // Coming back resumes nothing: the player sees the resume button and presses it.
  if (paused && brickInvInGame_bool && !isPaused) PauseGame();
  // The system may end a paused app without a word.
  if (paused) KeepGame();
}

void BrickInvInGame::onApplicationFocus(bool focused) {
  if (!focused && brickInvInGame_bool && !Global_Pause && !isPaused) PauseGame();
  if (!focused) KeepGame();
}

engine::Task BrickInvInGame::ScoreScale() { return PulseScoreLabel(scoreHud); }

void BrickInvInGame::ShowNewHiScoreSign() {
  if (!NewBestSignDue(NewHiScoreSignBool, engine().settings().getInt(playerPrefs_HiScore_String), score)) return;
  NewHiScoreSignBool = false;
  startSequence(StartNewHiScoreSign());
}

engine::Task BrickInvInGame::StartNewHiScoreSign() { return ShowNewBestSign(pozdr_NewBestScore, soundController); }

void BrickInvInGame::GameOver() {
  // Nothing is left to continue, whatever becomes of the hand-over.
  if (const PlayMode* mode = CurrentPlayMode(engine())) DropKeptGame(engine(), mode->key);
  brickInvInGame_bool = false;
  // A game can end while paused (its next piece came in as the player paused): it runs on, for
  // the cover hides the resume button and the hand-over's waits count game time.
  if (isPaused) ResumeGame();
  CoverAndStoreScore(engine(), zaglushka_For_UI, score, tally);
  Vibrate(engine(), Pulse::GameOver);
  startSequence(GameOver_Coroutine());
}

engine::Task BrickInvInGame::GameOver_Coroutine() {
  return RequestAdvertThenLeave(*this, adController, {}, [this] { return LoadGameOverFade(); },
                                [this] { return LoadGameOverScene(); });
}

engine::Task BrickInvInGame::LoadGameOverFade() { return ShowFadeLater(gameover_blackFade); }

engine::Task BrickInvInGame::LoadGameOverScene() { return ShowGameOverLater(adController); }

}  // namespace game
