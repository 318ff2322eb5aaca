// The brick game's start values (the best shown, the score handed over, the Match3 colours) and
// its speed levels: the time between two steps of the piece by level and variant, and the
// level rising with the points.
#include <gtest/gtest.h>

#include <string>

#include "support/brick_fixture.h"

namespace {

using testing_support::BrickGame;
using testing_support::ModeFlags;

TEST(BrickStart, TheBestShownIsTheStoredOneOfTheVariantAndTheHandedOverScoreStartsAtZero) {
  struct Case {
    const char* name;
    bool match3;
    int plainBest, match3Best;  // 0: nothing stored
    const char* shown;
  };
  const Case cases[] = {
      {"first plain game", false, 0, 0, "0"},
      {"plain", false, 1234, 777, "1234"},
      {"Match3", true, 1234, 777, "777"},
      {"first Match3 game, a plain best stored", true, 1234, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    // A best of 0 is not written at all, so those cases test a missing key rather than a stored
    // zero.
    if (c.plainBest) play.engine->settings().setInt("BrickInv_12_18_HiScore", c.plainBest);
    if (c.match3Best) play.engine->settings().setInt("BrickInv_12_18_Match3_HiScore", c.match3Best);
    // A nonzero leftover lets the later check tell a written 0 from a key that was just never set.
    play.engine->settings().setInt("ScoreTmp", 55);  // left from an earlier game
    play.prepare({.match3 = c.match3, .classic = true});
    play.load();
    EXPECT_EQ(play.game->hiScoreHud->text, c.shown);
    EXPECT_EQ(play.game->scoreHud->text, "0");
    EXPECT_EQ(play.engine->settings().getInt("ScoreTmp"), 0);
    EXPECT_EQ(play.game->speed, 1);
    EXPECT_FLOAT_EQ(play.game->fallSpeed, 1.0f);
  }
}

TEST(BrickStart, Match3LeavesOutFourColoursOrThreeWhenHardIsAmongTheDifficulties) {
  struct Case {
    ModeFlags difficulty;
    int leftOut;
  };
  // The last case sets two difficulties at once to show that hard decides: three are left out, not
  // the four that classic alone gives.
  const Case cases[] = {
      {{.classic = true}, 4},
      {{.easy = true}, 4},
      {{.hard = true}, 3},
      {{.classic = true, .hard = true}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.difficulty));
    BrickGame play;
    ModeFlags flags = c.difficulty;
    flags.match3 = true;
    play.prepare(flags);
    play.load();
    EXPECT_EQ(play.game->minoSpritePool_DecreaseCount, c.leftOut);
  }
}

TEST(BrickSpeed, EachLevelHasItsTimeBetweenStepsAndALevelOffTheScaleKeepsTheTime) {
  // Level n is entry n - 1. The two variants share their times up to level 6; from level 7 Match3
  // falls more slowly, 0.35 against 0.3 there and 0.2 against 0.13 at level 10.
  const float plain[10] = {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.23f, 0.17f, 0.13f};
  const float match3[10] = {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f};
  for (bool isMatch3 : {false, true}) {
    SCOPED_TRACE(isMatch3 ? "Match3" : "plain");
    BrickGame play;
    play.prepare({.match3 = isMatch3, .classic = true});
    play.load();
    game::BrickInvInGame& g = *play.game;
    for (int level = 1; level <= 10; ++level) {
      g.speed = level;
      g.AssignSpeedAttributes();
      EXPECT_FLOAT_EQ(g.fallSpeed, (isMatch3 ? match3 : plain)[level - 1]) << "level " << level;
    }
    for (int level : {0, 11, -1}) {
      // 0.77 is in neither table, so a time written for a level off the scale would show.
      g.fallSpeed = 0.77f;
      g.speed = level;
      g.AssignSpeedAttributes();
      EXPECT_FLOAT_EQ(g.fallSpeed, 0.77f) << "level " << level;
    }
  }
}

TEST(BrickSpeed, TheLevelRisesByOneForEachFiveThousandPointsAtMostOnePerCall) {
  struct Case {
    const char* name;
    int speed, scoreCount, calls;
    int speedAfter, scoreCountAfter;
    float fallSpeedAfter;
  };
  // A call that raises the level takes 5000 off the count and keeps the rest: 5200 at level 9
  // gives level 10 and 200. With 10000 it still rises by one and leaves 5000 for the next call.
  // From level 10 the level goes round to 1.
  const Case cases[] = {
      {"short of a level", 1, 4999, 1, 1, 4999, 1.0f},
      {"exactly a level", 1, 5000, 1, 2, 0, 0.8f},
      {"two levels at once: one", 1, 10000, 1, 2, 5000, 0.8f},
      {"two levels at once: the next call the other", 1, 10000, 2, 3, 0, 0.7f},
      {"after the top level the first", 10, 5000, 1, 1, 0, 1.0f},
      {"below the top level", 9, 5200, 1, 10, 200, 0.13f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    play.prepare();
    play.load();
    game::BrickInvInGame& g = *play.game;
    g.speed = c.speed;
    // The fall time must match the starting level before the calls, so that the one seen
    // afterwards reflects the change of level alone.
    g.AssignSpeedAttributes();
    g.scoreCount = c.scoreCount;
    for (int i = 0; i < c.calls; ++i) g.Update_Level_Speed();
    EXPECT_EQ(g.speed, c.speedAfter);
    EXPECT_EQ(g.scoreCount, c.scoreCountAfter);
    EXPECT_FLOAT_EQ(g.fallSpeed, c.fallSpeedAfter);
  }
}

TEST(BrickSpeed, ARowClearThatCompletesFiveThousandPointsRaisesTheLevel) {
  BrickGame play;
  play.prepare();
  play.load();
  game::BrickInvInGame& g = *play.game;
  // The level depends on scoreCount, not on the total score: the row adds 100 to both, and 4950 +
  // 100 = 5050 gives one level with 50 carried over, while score goes from 0 to 100.
  g.scoreCount = 4950;
  play.settleRow(17);
  g.DeleteRow();
  EXPECT_EQ(g.score, 100);
  EXPECT_EQ(g.speed, 2);
  EXPECT_EQ(g.scoreCount, 50);
  EXPECT_FLOAT_EQ(g.fallSpeed, 0.8f);
}

}  // namespace
