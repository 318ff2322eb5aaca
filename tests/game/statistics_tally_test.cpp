// What each game counts for its statistics as it goes (what it clears, the time it runs), and
// the record its end writes before the game over screen: a game of each kind, block and brick,
// plain and Match3, with one clear of two lines or groups, then its end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/modes/run_state.h"
#include "game/statistics/statistics_store.h"
#include "support/block_fixture.h"
#include "support/brick_fixture.h"
#include "support/test_engine.h"

namespace {

using testing_support::BlockGame;
using testing_support::BrickGame;

// A game under test, whichever kind: its engine, its tally and the moves the cases make.
struct Played {
  engine::Engine& engine;
  const game::GameTally& tally;
  const int& score;
  const bool& running;
  std::function<void(int)> frames;
  std::function<void()> end;
};

// The whole board filled: the tray's pieces fit nowhere, and the moves check ends the game.
void endBlockGame(BlockGame& play) {
  for (int y = 0; y < play.game->gridHeight(); ++y)
    for (int x = 0; x < play.game->gridWidth(); ++x)
      if (!play.filled({x, y})) play.fill({x, y});
  play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
  play.frames(1);
}

Played blockPlayed(BlockGame& play) {
  return {*play.engine, play.game->tally, play.game->score, play.game->BlockInGame_bool,
          [&play](int n) { play.frames(n); }, [&play] { endBlockGame(play); }};
}

Played brickPlayed(BrickGame& play) {
  return {*play.engine, play.game->tally, play.game->score, play.game->brickInvInGame_bool,
          [&play](int n) { play.frames(n); }, [&play] { play.game->GameOver(); }};
}

TEST(GameTally, EveryGameCountsItsClearsAndTimeAndItsEndWritesTheRecordBeforeTheGameOverScreen) {
  struct Case {
    const char* name;
    const char* mode;
    // Sets the game up, makes its one clear of two, and gives the game to the test.
    std::function<Played(BlockGame&, BrickGame&)> play;
    int score;
  };
  const Case cases[] = {
      {"block, a row and a column at once", "Block_8_8",
       [](BlockGame& play, BrickGame&) {
         play.prepare();
         play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
         play.load();
         for (int i = 1; i < 8; ++i) {
           play.fill({i, 0});
           play.fill({0, i});
         }
         play.drop(play.piece(0), {0, 0});
         return blockPlayed(play);
       },
       15 + 400},
      {"block Match3, two groups at once", "Block_8_8_Match3",
       [](BlockGame& play, BrickGame&) {
         game::runState(*play.engine).Global_Match3_Bool = true;
         play.prepare();
         play.queueDeal({0, 0, 0}, {"Bl_Tet_I_2", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 2, 3, 3});
         play.load();
         for (auto [x, colour] : {std::pair{1, 1}, {2, 1}, {5, 2}, {6, 2}}) play.fill({x, 0}, colour);
         play.drop(play.piece(0), {3, 0});
         return blockPlayed(play);
       },
       15 + 6 * 20},
      {"Ascendo, two rows at once", "BrickInv_12_18",
       [](BlockGame&, BrickGame& play) {
         play.prepare();
         play.load();
         play.waitForPiece();
         play.game->fallSpeed = 1000;
         play.settleRow(17);
         play.settleRow(16);
         play.landWithoutAPiece();
         return brickPlayed(play);
       },
       400},
      {"Ascendo Match3, two groups in one pass", "BrickInv_12_18_Match3",
       [](BlockGame&, BrickGame& play) {
         play.prepare({.match3 = true, .classic = true});
         play.queuePiece("Bl_Tet_I_1", {1});
         play.queuePiece("Bl_Tet_I_1", {2});
         play.load();
         play.waitForPiece();
         play.game->fallSpeed = 1000;
         for (int x = 0; x < 4; ++x) play.settle({x, 17}, 1);
         for (int x = 5; x < 9; ++x) play.settle({x, 17}, 2);
         play.landWithoutAPiece();
         return brickPlayed(play);
       },
       8 * 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockGame block;
    BrickGame brick;
    const Played game = c.play(block, brick);
    game.frames(300);  // the clear is over, and the game runs on
    EXPECT_EQ(game.tally.cleared, 2);
    EXPECT_EQ(game.score, c.score);
    // The game has run since its first frame, at app start.
    const double played = game.engine.time().time;
    EXPECT_NEAR(game.tally.seconds, played, 1e-9);

    const std::string scene = game.engine.sceneName();
    game.end();
    ASSERT_FALSE(game.running);
    EXPECT_EQ(game.engine.sceneName(), scene) << "the game over screen comes later";
    const game::PlayMode& mode = *game::PlayModeNamed(c.mode);
    game::ModeStatistics expected;
    expected.played = 1;
    expected.best = expected.total = c.score;
    expected.cleared = 2;
    expected.seconds = static_cast<int>(std::lround(game.tally.seconds));
    expected.recent = {c.score};
    EXPECT_EQ(game::ReadStatistics(game.engine.settings(), mode), expected);
    EXPECT_EQ(game::runState(game.engine).statisticsMode, c.mode);

    // An ended game counts no more time.
    const double atTheEnd = game.tally.seconds;
    game.frames(60);
    EXPECT_EQ(game.tally.seconds, atTheEnd);
  }
}

TEST(GameTally, TimeCountsOnlyWhileTheGameRunsUnpaused) {
  struct Case {
    const char* name;
    bool brick;
    std::function<void(BlockGame&, BrickGame&, bool)> pause;  // true: pause, false: go on
  };
  const Case cases[] = {
      {"block, the app paused", false,
       [](BlockGame& play, BrickGame&, bool paused) { play.game->onApplicationPause(paused); }},
      {"Ascendo, its pause button", true,
       [](BlockGame&, BrickGame& play, bool paused) {
         if (paused) play.game->PauseGame();
         else play.game->ResumeGame();
       }},
      {"Ascendo, the app paused (it stays paused until resumed)", true,
       [](BlockGame&, BrickGame& play, bool paused) {
         play.game->onApplicationPause(paused);
         if (!paused) play.game->ResumeGame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockGame block;
    BrickGame brick;
    if (c.brick) {
      brick.prepare();
      brick.load();
    } else {
      block.prepare();
      block.load();
    }
    const Played game = c.brick ? brickPlayed(brick) : blockPlayed(block);
    const double frame = c.brick ? testing_support::kBrickFrame : testing_support::kFrame;
    const double before = game.tally.seconds;
    game.frames(120);
    EXPECT_NEAR(game.tally.seconds - before, 120 * frame, 1e-9);
    c.pause(block, brick, true);
    game.frames(600);
    EXPECT_NEAR(game.tally.seconds - before, 120 * frame, 1e-9) << "paused";
    c.pause(block, brick, false);
    game.frames(60);
    EXPECT_NEAR(game.tally.seconds - before, 180 * frame, 1e-9);
  }
}

}  // namespace
