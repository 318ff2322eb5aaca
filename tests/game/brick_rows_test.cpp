// What follows a landing: the piece becomes settled cells of the board, full rows clear and the
// rows beneath close up, and after every fifth landing without a clear the pile moves one row
// toward the entry row and a new line of six cells comes in at the top.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"
#include "support/brick_fixture.h"

namespace {

using engine::GameObject;
using engine::Key;
using testing_support::BrickGame;
using testing_support::Cell;

using Cells = std::vector<Cell>;  // sorted row by row, left to right

GameObject& cellObject(const BrickGame& play, Cell cell) {
  GameObject* object = testing_support::entryOf(play.game->grid, cell).get();
  if (!object) throw std::logic_error("no cell in the board there");
  return *object;
}

int colourOf(const GameObject& cell) { return cell.getComponent<game::BrickInvMino>()->minoIndex; }

// A settled cell as the board holds it: named, under the board group, its picture its colour's.
void expectSettled(const BrickGame& play, Cell cell, int colour) {
  SCOPED_TRACE(::testing::PrintToString(cell));
  GameObject& object = cellObject(play, cell);
  EXPECT_EQ(object.name(), "block_pole");
  EXPECT_EQ(object.parent(), play.game->tetromino_Pole_gr.get());
  EXPECT_EQ(colourOf(object), colour);
  EXPECT_EQ(object.getComponent<engine::SpriteRenderer>()->sprite, play.game->minoSpritePool.at(size_t(colour)));
}

// A game whose piece in play stays where it is unless moved.
void startStill(BrickGame& play, const char* piece = "Bl_Tet_I_1", std::vector<int> colours = {1}) {
  play.prepare({.easy = true});
  play.queuePiece(piece, colours);
  play.queuePiece("Bl_Tet_I_1", {5});  // the preview
  play.load();
  play.waitForPiece();
  play.game->fallSpeed = 1000;
}

TEST(BrickLanding, APieceThatCannotRiseSettlesAFrameLaterAndTheRowPassAndNextPieceFollow) {
  BrickGame play;
  startStill(play, "Bl_Tet_T", {3});
  GameObject* preview = play.preview();
  play.placePiece({5, 17});
  const Cells cells = {{5, 16}, {4, 17}, {5, 17}, {6, 17}};
  ASSERT_EQ(play.pieceCells(), cells);
  game::runState(*play.engine).isSound = true;
  play.sounds();

  play.holdKey(Key::Up);
  play.frames(1);  // the landing
  play.releaseKey(Key::Up);
  ASSERT_NE(play.piece(), nullptr);
  EXPECT_TRUE(play.drive().landed);
  EXPECT_EQ(play.pieceCells(), cells);  // moved back
  EXPECT_TRUE(play.settledCells().empty());
  EXPECT_TRUE(play.sounds().empty());

  play.frames(1);
  EXPECT_EQ(play.sounds(), std::vector<std::string>{"Brick_land"});
  EXPECT_EQ(play.game->nextTetromino.get(), nullptr);  // gone at the end of the frame
  EXPECT_EQ(play.settledCells(), cells);
  EXPECT_EQ(play.filledCells(), cells);
  for (Cell cell : cells) expectSettled(play, cell, 3);

  // The row pass half a second later (32 frames), the next piece 0.05 s after it (4 frames).
  play.frames(31);
  EXPECT_EQ(play.game->tetrominoLandCount, 0);
  play.frames(1);
  EXPECT_EQ(play.game->tetrominoLandCount, 1);
  play.frames(3);
  EXPECT_EQ(play.piece(), nullptr);
  play.frames(1);
  EXPECT_EQ(play.piece(), preview);
}

TEST(BrickLanding, TheSpeedTimerLandsAPieceUnderASettledCell) {
  BrickGame play;
  startStill(play, "Bl_Tet_I_1", {4});
  play.placePiece({3, 9});
  play.settle({3, 10}, 2);
  play.game->fallSpeed = 1.0f;
  play.frames(64);  // the step falls due and is refused
  EXPECT_TRUE(play.drive().landed);
  play.frames(1);
  EXPECT_EQ(play.settledCells(), (Cells{{3, 9}, {3, 10}}));
  expectSettled(play, {3, 9}, 4);
  expectSettled(play, {3, 10}, 2);
}

TEST(BrickLanding, ALandingThatFillsARowClearsItHalfASecondLater) {
  BrickGame play;
  startStill(play, "Bl_Tet_T", {3});
  play.settleRow(17, {4, 5, 6});
  play.placePiece({5, 17});
  play.holdKey(Key::Up);
  play.frames(2);
  play.releaseKey(Key::Up);
  EXPECT_EQ(play.settledCells().size(), 13u);
  play.frames(31);
  EXPECT_EQ(play.game->score, 0);
  play.frames(1);
  EXPECT_EQ(play.game->score, 100);
  EXPECT_EQ(play.game->scoreHud->text, "100");
  EXPECT_EQ(play.settledCells(), (Cells{{5, 17}}));  // the T's lowest cell, moved up into the gap
  expectSettled(play, {5, 17}, 3);
  EXPECT_EQ(play.removalEffects().size(), 12u);
  EXPECT_EQ(play.game->tetrominoLandCount, 0);
}

TEST(BrickRowPass, FullRowsGoAndTheRowsBeneathCloseUpWhereverTheFullRowsLie) {
  BrickGame play;
  startStill(play);
  play.settleRow(17);
  play.settle({0, 16}, 2);
  play.settle({1, 16}, 2);
  play.settleRow(15);
  play.settle({3, 14}, 4);
  play.settle({7, 13}, 5);
  play.game->tetrominoLandCount = 3;

  play.game->DeleteRow();
  const Cells after = {{7, 15}, {3, 16}, {0, 17}, {1, 17}};
  EXPECT_EQ(play.filledCells(), after);
  EXPECT_EQ(play.settledCells(), after);  // the objects moved with their entries
  expectSettled(play, {0, 17}, 2);
  expectSettled(play, {3, 16}, 4);
  expectSettled(play, {7, 15}, 5);
  // Row 17 went first; then row 15, which had moved up to row 16.
  Cells effects;
  for (int y : {17, 16})
    for (int x = 0; x < 12; ++x) effects.push_back({x, y});
  EXPECT_EQ(play.removalEffects(), effects);
  EXPECT_EQ(play.game->score, 400);  // two rows in one pass
  EXPECT_EQ(play.game->scoreCount, 400);
  EXPECT_EQ(play.game->tetrominoLandCount, 0);
}

TEST(BrickRowPass, OneToFourRowsScoreAsOnePassAndTheCellBeneathEndsOnTheTopRow) {
  struct Case {
    int rows, points;
  };
  const Case cases[] = {{1, 100}, {2, 400}, {3, 700}, {4, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows");
    BrickGame play;
    startStill(play);
    for (int i = 0; i < c.rows; ++i) play.settleRow(17 - i);
    play.settle({2, 17 - c.rows}, 6);
    play.game->tetrominoLandCount = 3;
    play.game->DeleteRow();
    EXPECT_EQ(play.filledCells(), (Cells{{2, 17}}));
    expectSettled(play, {2, 17}, 6);
    EXPECT_EQ(play.game->score, c.points);
    EXPECT_EQ(play.game->scoreCount, c.points);
    EXPECT_EQ(play.game->scoreHud->text, std::to_string(c.points));
    EXPECT_EQ(play.game->numberOfRowsThisTurn, 0);
    EXPECT_EQ(play.game->tetrominoLandCount, 0);
    EXPECT_EQ(play.removalEffects().size(), size_t(12 * c.rows));

    play.settleRow(17, {2});  // the next pass counts its own rows only
    play.game->DeleteRow();
    EXPECT_EQ(play.game->score, c.points + 100);
  }
}

// Queues the line feed's draws: a column, then, for a column not yet taken, the cell's colour.
struct Feed {
  int column, colour;  // colour 0: the column is taken and drawn again, no colour draw
};
void queueFeed(BrickGame& play, const std::vector<Feed>& feed) {
  for (const Feed& f : feed) {
    play.engine->random().queue(f.column);
    if (f.colour) play.engine->random().queue(f.colour);
  }
}

const std::vector<Feed> kSixCells = {{3, 2}, {3, 0}, {0, 5}, {11, 8}, {0, 0}, {7, 1}, {5, 4}, {9, 6}};
const Cells kSixCellsAt = {{0, 17}, {3, 17}, {5, 17}, {7, 17}, {9, 17}, {11, 17}};

void expectSixCells(const BrickGame& play) {
  expectSettled(play, {3, 17}, 2);
  expectSettled(play, {0, 17}, 5);
  expectSettled(play, {11, 17}, 8);
  expectSettled(play, {7, 17}, 1);
  expectSettled(play, {5, 17}, 4);
  expectSettled(play, {9, 17}, 6);
}

TEST(BrickLineFeed, TheFifthLandingWithoutAClearMovesThePileDownAndFeedsSixCellsAtTheTop) {
  BrickGame play;
  startStill(play);
  play.settle({0, 17}, 2);
  play.settle({4, 9}, 3);
  play.settle({11, 1}, 4);
  play.settle({5, 16}, 7);
  const Cells pile = play.filledCells();
  for (int landing = 1; landing <= 4; ++landing) {
    play.game->DeleteRow();
    EXPECT_EQ(play.game->tetrominoLandCount, landing);
    EXPECT_EQ(play.filledCells(), pile) << "landing " << landing;
  }

  queueFeed(play, kSixCells);
  play.game->DeleteRow();
  EXPECT_EQ(play.engine->random().queued(), 0u);
  EXPECT_EQ(play.drawError(), "");
  EXPECT_EQ(play.game->tetrominoLandCount, 0);
  EXPECT_TRUE(play.game->brickInvInGame_bool);  // nothing was on the entry row
  Cells expected = {{11, 0}, {4, 8}, {5, 15}, {0, 16}};
  expected.insert(expected.end(), kSixCellsAt.begin(), kSixCellsAt.end());
  EXPECT_EQ(play.filledCells(), expected);
  EXPECT_EQ(play.settledCells(), expected);
  expectSettled(play, {0, 16}, 2);
  expectSettled(play, {4, 8}, 3);
  expectSettled(play, {11, 0}, 4);
  expectSettled(play, {5, 15}, 7);
  expectSixCells(play);
}

TEST(BrickLineFeed, ALandingWithAClearRestartsTheCount) {
  BrickGame play;
  startStill(play);
  for (int landing = 1; landing <= 4; ++landing) play.game->DeleteRow();
  play.settleRow(17);
  play.settle({2, 16});
  play.game->DeleteRow();  // the fifth landing clears a row
  EXPECT_EQ(play.game->tetrominoLandCount, 0);
  EXPECT_EQ(play.filledCells(), (Cells{{2, 17}}));
  for (int landing = 1; landing <= 4; ++landing) play.game->DeleteRow();
  EXPECT_EQ(play.game->tetrominoLandCount, 4);
  EXPECT_EQ(play.filledCells(), (Cells{{2, 17}}));
}

TEST(BrickLineFeed, ACellOnTheEntryRowEndsTheGameAndTheNewLineStillComes) {
  BrickGame play;
  startStill(play);
  play.settle({2, 0});
  play.settle({6, 5});
  play.game->tetrominoLandCount = 4;
  queueFeed(play, kSixCells);
  play.game->DeleteRow();
  EXPECT_FALSE(play.game->brickInvInGame_bool);
  EXPECT_TRUE(play.game->zaglushka_For_UI->activeSelf());
  EXPECT_EQ(play.engine->random().queued(), 0u);
  expectSixCells(play);
  EXPECT_TRUE(play.filled({6, 4}));
  EXPECT_FALSE(play.filled({6, 5}));
}

}  // namespace
