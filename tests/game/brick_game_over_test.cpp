// Points on screen and the end of a brick game: the score label's pulse, the new-best sign, and
// the hand-over from the end of the game to the game over screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/ads/ad_controller.h"
#include "support/brick_fixture.h"

namespace {

using engine::Vec3;
using testing_support::BrickGame;

// Runs frames until `done` holds, at most `limit`; the number of frames run (limit + 1 if never).
int framesUntil(BrickGame& play, const std::function<bool()>& done, int limit) {
  for (int n = 1; n <= limit; ++n) {
    play.frames(1);
    if (done()) return n;
  }
  return limit + 1;
}

bool called(BrickGame& play, const std::string& operation) {
  const std::vector<std::string> calls = game::AdController::TakeCalls(*play.engine);
  return std::find(calls.begin(), calls.end(), operation) != calls.end();
}

// A game whose piece in play stays where it is.
void startStill(BrickGame& play) {
  play.prepare();
  play.load();
  play.waitForPiece();
  play.game->fallSpeed = 1000;
}

// One row cleared: 100 points.
void clearARow(BrickGame& play) {
  play.settleRow(17);
  play.game->DeleteRow();
}

// Also when the game ends while paused: with the resume button under the cover, a game left
// paused would wait for ever.
TEST(BrickGameOver, TheEndCoversTheControlsStoresTheScoreAndHandsOverOnTime) {
  for (const bool pausedAtTheEnd : {false, true}) {
    SCOPED_TRACE(pausedAtTheEnd ? "paused at the end" : "running at the end");
    BrickGame play;
    startStill(play);
    play.game->score = 321;
    if (pausedAtTheEnd) play.game->PauseGame();
    game::AdController::TakeCalls(*play.engine);

    play.game->GameOver();
    EXPECT_FALSE(play.game->brickInvInGame_bool);
    EXPECT_FALSE(play.game->isPaused);
    EXPECT_EQ(play.engine->time().timeScale, 1.0f);
    EXPECT_TRUE(play.game->zaglushka_For_UI->activeSelf());
    EXPECT_EQ(play.engine->settings().getInt("ScoreTmp"), 321);

    // 0.25 s (16 frames) to the advert's request, 3.75 s (240) to the fade, 10 s (640) to the
    // advert or, with none loaded, the game over screen.
    int frames = framesUntil(play, [&] { return called(play, "LoadBannerGameOver"); }, 100);
    EXPECT_EQ(frames, 16);
    frames += framesUntil(play, [&] { return play.game->gameover_blackFade->activeSelf(); }, 400);
    EXPECT_EQ(frames, 240);
    EXPECT_TRUE(play.game->zaglushka_For_UI->activeSelf());
    frames += framesUntil(play, [&] { return called(play, "ShowBannerGameOver"); }, 500);
    EXPECT_EQ(frames, 640);
    EXPECT_EQ(play.engine->sceneName(), "GameOver");
  }
}

TEST(BrickNewBest, TheSignShowsOnceHalfASecondAfterTheScorePassesAStoredBestForFourSeconds) {
  struct Case {
    int best;       // 0: none stored
    int shownAfter;  // the clear (1 or 2) after which the sign shows; 0: never
  };
  const Case cases[] = {{0, 0}, {99, 1}, {100, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("best " + std::to_string(c.best));
    BrickGame play;
    if (c.best) play.engine->settings().setInt("BrickInv_12_18_HiScore", c.best);
    startStill(play);
    engine::GameObject& sign = *play.game->pozdr_NewBestScore;
    for (int clear = 1; clear <= 3; ++clear) {
      SCOPED_TRACE("clear " + std::to_string(clear));
      clearARow(play);
      ASSERT_EQ(play.game->score, 100 * clear);
      const int shown = framesUntil(play, [&] { return sign.activeSelf(); }, 300);
      if (clear != c.shownAfter) {
        EXPECT_EQ(shown, 301);
        continue;
      }
      EXPECT_EQ(shown, 32);
      EXPECT_EQ(framesUntil(play, [&] { return !sign.activeSelf(); }, 300), 256);
    }
  }
}

TEST(BrickScoreLabel, TwoOverlappingPulsesLeaveTheLabelAtItsScale) {
  BrickGame play;
  startStill(play);
  engine::GameObject& label = play.game->scoreHud->gameObject();
  const Vec3 scale = label.localScale();
  clearARow(play);
  play.frames(2);
  clearARow(play);
  float largest = scale.x;
  for (int i = 0; i < 64; ++i) {
    play.frames(1);
    largest = std::max(largest, label.localScale().x);
  }
  EXPECT_NEAR(largest, scale.x + 0.04f, 1e-5);  // both pulses at their full size together
  EXPECT_NEAR(label.localScale().x, scale.x, 1e-5);
  EXPECT_NEAR(label.localScale().y, scale.y, 1e-5);
  EXPECT_NEAR(label.localScale().z, scale.z, 1e-5);
}

}  // namespace
