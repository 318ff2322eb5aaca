#include "game/game_over/game_over_hand_over.h"

#include "engine/engine.h"
#include "game/ads/ad_controller.h"
#include "game/game_over/end_figures.h"
#include "game/modes/game_mode.h"
#include "game/modes/play_modes.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"
#include "game/statistics/statistics_screen.h"
#include "game/statistics/statistics_store.h"
#include "game/daily/daily_game.h"

namespace game {

namespace {

// The scenes name the cover after the controllers' field.
constexpr const char* kCover = "zaglushka_For_UI";
// The finished game's figures, which show with the fade.
constexpr const char* kFigures = "gameover_figures";

// The cover's message ("No more moves", "No more room") stands where the fade's "Game over"
// does, and the fade lets a little of the scene through: once the fade shows, the cover keeps
// taking the presses but says nothing.
void SilenceCover(engine::World& world) {
  if (engine::GameObject* cover = world.find(kCover, true))
    for (engine::GameObject* message : cover->children()) message->setActive(false);
}

// Writes the figures of the game that just ended while they are hidden, the best read before
// this game counts (as the game over screen will read it); a daily game's once it is counted.
void FillFigures(engine::Engine& engine, int score, const GameTally& tally) {
  engine::GameObject* figures = engine.world().find(kFigures, true);
  EndFigures* shown = figures ? figures->getComponent<EndFigures>() : nullptr;
  const PlayMode* mode = CurrentPlayMode(engine);
  if (!shown || !mode) return;
  if (const std::optional<DailyEnding> ending = EndedDailyGameEnding(engine)) {
    shown->FillDaily(score, *ending, tally.cleared, ClearedCaption(*mode));
    return;
  }
  shown->Fill(score, BestAfter(engine.settings(), BestScoreKey(engine), score), tally.cleared, ClearedCaption(*mode));
}

}  // namespace

void CoverAndStoreScore(engine::Engine& engine, const engine::ObjectRef& zaglushka_For_UI, int score,
                        const GameTally& tally) {
  if (zaglushka_For_UI) zaglushka_For_UI->setActive(true);
  runState(engine).finalScore = score;
  const bool daily = CountEndedDailyGame(engine, score, tally);
  FillFigures(engine, score, tally);
  engine.settings().setInt(keys::kScoreTmp, score);
  if (!daily) RecordFinishedGame(engine, score, tally);
}

void ClearFinalScore(engine::Engine& engine) {
  runState(engine).finalScore.reset();
  engine.settings().setInt(keys::kScoreTmp, 0);
}

int FinalScore(engine::Engine& engine) {
  const std::optional<int>& handed = runState(engine).finalScore;
  return handed ? *handed : engine.settings().getInt(keys::kScoreTmp);
}

engine::Task RequestAdvertThenLeave(engine::Component& owner, engine::Ref<AdController> adController,
                                    std::function<void()> beforeRequest,
                                    std::function<engine::Task()> fade, std::function<engine::Task()> scene) {
  co_await engine::WaitSeconds{0.25};
  if (beforeRequest) beforeRequest();
  if (adController) adController->LoadBannerGameOver();
  owner.startSequence(fade());
  owner.startSequence(scene());
}

engine::Task ShowFadeLater(engine::ObjectRef gameover_blackFade) {
  co_await engine::WaitSeconds{3.5};
  if (!gameover_blackFade) co_return;
  gameover_blackFade->setActive(true);
  SilenceCover(gameover_blackFade->world());
  if (engine::GameObject* figures = gameover_blackFade->world().find(kFigures, true)) figures->setActive(true);
}

engine::Task ShowGameOverLater(engine::Ref<AdController> adController) {
  co_await engine::WaitSeconds{9.75};
  if (adController) adController->ShowBannerGameOver();
}

}  // namespace game
