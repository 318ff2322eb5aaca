// The brick board's cell helpers: from a position to a cell, what lies on the board, and how the
// piece in play is entered in the board after it moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brick_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::BrickGame;
using testing_support::Cell;

TEST(BrickBoard, RoundTakesEachCoordinateToTheNearestCellAndAnExactHalfToTheEvenOne) {
  struct Case {
    float value;
    float rounded;
  };
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {-1.5f, -2}, {-0.5f, 0},  {-2.5f, -2},
                        {0.49f, 0},  {0.51f, 1},  {10.5f, 10}, {11.5f, 12}, {16.5f, 16}, {17.5f, 18},
                        {-0.51f, -1}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value));
    EXPECT_EQ(game::BrickInvInGame::Round({c.value, 4}), (Vec2{c.rounded, 4}));
    EXPECT_EQ(game::BrickInvInGame::Round({4, c.value}), (Vec2{4, c.rounded}));
  }
}

TEST(BrickBoard, APositionIsOnTheBoardWhenItsRoundedCellIsOneOfTheTwelveByEighteen) {
  BrickGame play;
  play.prepare();
  play.load();
  struct Case {
    Vec2 position;
    bool inside;
  };
  const Case cases[] = {{{10.5f, 3}, true},  {{11.5f, 3}, false}, {{11.49f, 3}, true}, {{-0.5f, 3}, true},
                        {{-0.51f, 3}, false}, {{5, 16.5f}, true},  {{5, 17.5f}, false}, {{5, -0.5f}, true},
                        {{5, -1}, false},     {{0, 0}, true},      {{11, 17}, true},    {{12, 17}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position.x) + ", " + std::to_string(c.position.y));
    EXPECT_EQ(play.game->CheckIsInsideGrid(game::BrickInvInGame::Round(c.position)), c.inside);
  }
}

TEST(BrickBoard, OffTheBoardCountsAsOccupied) {
  BrickGame play;
  play.prepare();
  play.load();
  play.settle({4, 3});
  game::BrickInvInGame& g = *play.game;
  EXPECT_FALSE(g.GridIsEmpty(-1, 3));
  EXPECT_FALSE(g.GridIsEmpty(12, 3));
  EXPECT_FALSE(g.GridIsEmpty(3, -1));
  EXPECT_FALSE(g.GridIsEmpty(3, 18));
  EXPECT_FALSE(g.GridIsEmpty(4, 3));
  EXPECT_TRUE(g.GridIsEmpty(0, 0));
  EXPECT_TRUE(g.GridIsEmpty(11, 17));
  EXPECT_TRUE(g.GridIsEmpty(5, 3));
}

TEST(BrickBoard, NothingLiesBelowTheEntryRow) {
  BrickGame play;
  play.prepare();
  play.load();
  GameObject& onEntryRow = play.settle({3, 0});
  GameObject& higher = play.settle({3, 5});
  game::BrickInvInGame& g = *play.game;
  EXPECT_EQ(g.GetTransformAtGridPosition({3, 0}), &onEntryRow);
  EXPECT_EQ(g.GetTransformAtGridPosition({3, 5}), &higher);
  EXPECT_EQ(g.GetTransformAtGridPosition({3, -0.4f}), nullptr);  // would truncate onto row 0
  EXPECT_EQ(g.GetTransformAtGridPosition({3, -1}), nullptr);
  EXPECT_EQ(g.GetTransformAtGridPosition({4, 0}), nullptr);
}

TEST(BrickBoard, UpdateGridMovesThePiecesEntriesToItsRoundedCellsAndLeavesOutThoseBelowRowZero) {
  BrickGame play;
  play.prepare({.easy = true});
  play.queuePiece("Bl_Tet_T");
  play.load();
  GameObject& piece = play.waitForPiece();
  play.game->fallSpeed = 1000;
  GameObject& settled = play.settle({0, 0});

  play.placePiece({5, 5});
  EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{0, 0}, {5, 4}, {4, 5}, {5, 5}, {6, 5}}));

  // Off the cell centres by less than half a cell: entered at the nearest cells, and nothing
  // is left at the old ones.
  piece.setPosition({5.4f, 8.4f, piece.position().z});
  play.game->UpdateGrid(piece);
  EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{0, 0}, {5, 7}, {4, 8}, {5, 8}, {6, 8}}));
  for (Cell cell : std::vector<Cell>{{5, 7}, {4, 8}, {5, 8}, {6, 8}})
    EXPECT_EQ(play.game->grid[size_t(cell.x)][size_t(cell.y)]->parent(), &piece) << cell;
  EXPECT_EQ(play.game->grid[0][0].get(), &settled);

  // On the entry row the T's lowest cell is still below the board.
  play.placePiece({5, 0});
  EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{0, 0}, {4, 0}, {5, 0}, {6, 0}}));
}

}  // namespace
