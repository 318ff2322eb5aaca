// One frame of the app: a frame of measured real time is at most the longest frame, so that
// after a stall the game steps on instead of leaping; the runs that step evenly (the headless
// session's --dt, a counted desktop run) step exactly what they ask, however long.
#include <gtest/gtest.h>

#include "app/tick.h"
#include "platform/headless/headless_platform.h"
#include "support/brick_fixture.h"
#include "support/test_engine.h"

namespace {

TEST(Tick, AMeasuredFrameIsAtMostTheLongestFrameAndAnEvenStepIsWhatItAsks) {
  struct Case {
    const char* what;
    bool measured;
    double length;
    double stepped;
  };
  const Case cases[] = {
      {"a measured 60th of a second", true, 1.0 / 60.0, 1.0 / 60.0},
      {"a measured frame of just the longest", true, app::kLongestFrame, app::kLongestFrame},
      {"a measured stall of five seconds", true, 5.0, app::kLongestFrame},
      {"an even step of a 60th", false, 1.0 / 60.0, 1.0 / 60.0},
      {"an even step of half a second", false, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto engine = testing_support::makeEngine();
    platform::HeadlessPlatform headless(engine->screenSize());
    testing_support::stepFrames(*engine, 1);
    const double before = engine->time().realtimeSinceStartup;
    const bool goesOn = c.measured ? app::tickMeasured(headless, *engine, c.length)
                                   : app::tick(headless, *engine, c.length);
    EXPECT_TRUE(goesOn);
    EXPECT_EQ(engine->time().unscaledDeltaTime, c.stepped);
    EXPECT_DOUBLE_EQ(engine->time().realtimeSinceStartup - before, c.stepped);
  }
}

// Closing the window pauses the app first, as a phone does: a rising piece is kept where it
// has risen to, not where it came in.
TEST(Tick, AnAppClosingIsPausedFirstSoThatTheGameKeepsItselfAsItStands) {
  testing_support::BrickGame play;
  play.prepare();
  play.load();
  play.waitForPiece();
  const std::string cameIn = play.engine->settings().getString("Kept_BrickInv_12_18");
  ASSERT_NE(cameIn, "");
  play.frames(150);  // the timer lifts it two rows
  EXPECT_EQ(play.engine->settings().getString("Kept_BrickInv_12_18"), cameIn);
  app::pauseBeforeClosing(*play.engine);
  const std::string closed = play.engine->settings().getString("Kept_BrickInv_12_18");
  EXPECT_NE(closed, cameIn);
  EXPECT_NE(closed.find("\"y\":" + std::to_string(engine::roundToInt(play.piece()->position().y))), std::string::npos)
      << closed;
}

}  // namespace
