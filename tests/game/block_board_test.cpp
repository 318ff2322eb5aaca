// The block board: positions to cells, the board queries off and on the board, and the set-up
// each block scene makes for its board size and variant.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::Vec2;
using game::BlockInGame;
using testing_support::BlockGame;

struct BlockBoard : ::testing::Test {
  BlockGame play;
  void SetUp() override { play.load("Block_8_8"); }
};

// Rounding decides where the board ends. On cells 0 to 7, -0.5 rounds to 0 and is inside while
// -0.51 rounds to -1 and is outside; at the other edge 7.49 gives 7, but 7.5 goes to the even 8
// and is already off.
TEST_F(BlockBoard, PositionsRoundToTheNearestCellAnExactHalfToTheEvenOne) {
  struct Case {
    float at;
    float cell;
    bool inside;  // on the 8 x 8 board, in x and in y alike
  };
  const Case cases[] = {
      {2.5f, 2, true},  {3.5f, 4, true},    {-0.5f, 0, true},  {-0.51f, -1, false},
      {7.5f, 8, false}, {7.49f, 7, true},   {6.5f, 6, true},   {-1.5f, -2, false},
  };
  for (const Case& c : cases) {
    Vec2 rounded = BlockInGame::Round({c.at, c.at});
    EXPECT_EQ(rounded.x, c.cell) << c.at;
    EXPECT_EQ(rounded.y, c.cell) << c.at;
    // The other coordinate stays at 3, well inside, so the tested axis alone decides the result,
    // first x and then y.
    EXPECT_EQ(play.game->CheckIsInsideGrid(BlockInGame::Round({c.at, 3})), c.inside) << c.at;
    EXPECT_EQ(play.game->CheckIsInsideGrid(BlockInGame::Round({3, c.at})), c.inside) << c.at;
  }
}

TEST_F(BlockBoard, OffTheBoardNothingIsEmptyAndNothingIsThere) {
  // Cells in the corners, so that a query reaching past an edge would find one.
  for (int x : {0, 7})
    for (int y : {0, 7}) play.fill({x, y});
  // The last point is off the board only before rounding: -0.5 would round, or be cut, to the
  // filled cell 0, so finding nothing there shows that the query checks the position as given.
  const Vec2 off[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {-1, 7}, {7, 8}, {8, 7}, {8, 8}, {-0.5f, 0}};
  for (Vec2 p : off) {
    EXPECT_EQ(play.game->GetTransformAtGridPosition(p), nullptr) << p.x << ", " << p.y;
    // GridIsEmpty takes whole cells, and the conversion would turn -0.5 into cell 0, which is on
    // the board. Off the board its answer is false, so "not empty" does not mean that a mino is
    // there.
    if (p.x == std::floor(p.x)) {
      EXPECT_FALSE(play.game->GridIsEmpty(int(p.x), int(p.y))) << p.x << ", " << p.y;
    }
  }
  EXPECT_NE(play.game->GetTransformAtGridPosition({7, 7}), nullptr);
  EXPECT_FALSE(play.game->GridIsEmpty(7, 7));
  EXPECT_TRUE(play.game->GridIsEmpty(3, 4));
  EXPECT_EQ(play.game->GetTransformAtGridPosition({3, 4}), nullptr);
}

TEST(BlockSetUp, EachSceneSetsItsBoardTrayAndBestScoreKey) {
  struct Case {
    const char* scene;
    bool match3;
    int size;
    Vec2 slot1, slot2, slot3;
    float trayScale;
    const char* bestKey;
    int colourDecrease;
  };
  // The middle slot lies at the centre of the board, (size - 1) / 2: 3.5 for 8 cells, 4.5 for 10
  // and 5.5 for 12. The outer slots stand equally far to each side, for example 2.6 on the
  // smallest board.
  const Case cases[] = {
      {"Block_8_8", false, 8, {0.9f, -2.98f}, {3.5f, -2.98f}, {6.1f, -2.98f}, 0.4f, "Block_8_8_HiScore", 0},
      {"Block_8_8", true, 8, {0.9f, -2.98f}, {3.5f, -2.98f}, {6.1f, -2.98f}, 0.4f, "Block_8_8_Match3_HiScore", 4},
      {"Block_10_10", false, 10, {1.25f, -3.6f}, {4.5f, -3.6f}, {7.75f, -3.6f}, 0.5f, "Block_10_10_HiScore", 0},
      {"Block_10_10", true, 10, {1.25f, -3.6f}, {4.5f, -3.6f}, {7.75f, -3.6f}, 0.5f,
       "Block_10_10_Match3_HiScore", 4},
      {"Block_12_12", false, 12, {1.6f, -4.22f}, {5.5f, -4.22f}, {9.4f, -4.22f}, 0.6f, "Block_12_12_HiScore", 0},
      {"Block_12_12", true, 12, {1.6f, -4.22f}, {5.5f, -4.22f}, {9.4f, -4.22f}, 0.6f,
       "Block_12_12_Match3_HiScore", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.match3 ? " Match3" : " plain"));
    BlockGame play;
    // The variant and the stored scores must be in place before the scene loads, because its
    // set-up reads them then.
    game::runState(*play.engine).Global_Match3_Bool = c.match3;
    play.engine->settings().setInt(c.bestKey, 4321);
    // A leftover from an earlier game, so that the 0 expected below can only come from the set-up
    // having written it.
    play.engine->settings().setInt("ScoreTmp", 99);
    play.load(c.scene, 1);
    BlockInGame& g = *play.game;
    EXPECT_EQ(g.gridWidth(), c.size);
    EXPECT_EQ(g.gridHeight(), c.size);
    EXPECT_TRUE(g.grid == game::Board(c.size, c.size));  // every cell there and empty
    EXPECT_EQ(g.SpawnTetrominoPosition_01, c.slot1);
    EXPECT_EQ(g.SpawnTetrominoPosition_02, c.slot2);
    EXPECT_EQ(g.SpawnTetrominoPosition_03, c.slot3);
    EXPECT_EQ(g.SpawnTetrominoScale, (engine::Vec3{c.trayScale, c.trayScale, c.trayScale}));
    // Half the tray scale, for example 0.2 at scale 0.4.
    EXPECT_FLOAT_EQ(g.reposition_delta, c.trayScale / 2);
    EXPECT_EQ(g.playerPrefs_HiScore_String, c.bestKey);
    EXPECT_EQ(g.minoSpritePool_DecreaseCount, c.colourDecrease);
    EXPECT_EQ(g.hiScoreHud->text, "4321");
    EXPECT_EQ(g.scoreHud->text, "0");
    EXPECT_EQ(play.engine->settings().getInt("ScoreTmp"), 0);  // stored afresh before any move
    EXPECT_EQ(play.engine->random().takeError(), std::nullopt);
  }
}

TEST(BlockSetUp, WithNothingStoredTheBestScoreShowsZero) {
  BlockGame play;
  play.load("Block_10_10", 1);
  EXPECT_EQ(play.game->hiScoreHud->text, "0");
}

}  // namespace
