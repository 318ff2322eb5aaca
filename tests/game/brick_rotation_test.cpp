// Turning the piece in play: a quarter turn counter-clockwise about its origin for the pieces
// that turn freely, back and forth between two positions for the limited ones, never for those
// that do not turn; a turn that does not fit is undone; in Match3 every piece turns freely.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/modes/run_state.h"
#include "support/brick_fixture.h"

namespace {

using engine::Key;
using engine::Vec2;
using testing_support::BrickGame;
using testing_support::Cell;
using testing_support::ModeFlags;

using Cells = std::vector<Cell>;  // sorted row by row, left to right

// The Easy table deals every piece these tests turn.
void startWith(BrickGame& play, const char* piece, Vec2 at, float rotation, ModeFlags flags = {.easy = true},
               std::vector<int> colours = {1}) {
  play.prepare(flags);
  play.queuePiece(piece, colours);
  play.load();
  play.waitForPiece();
  play.game->fallSpeed = 1000;  // the speed timer stays out of the way
  play.placePiece(at, rotation);
}

void pressDownArrow(BrickGame& play) {
  play.holdKey(Key::Down);
  play.frames(1);
  play.releaseKey(Key::Down);
  play.frames(1);
}

void pressRotateButton(BrickGame& play) {
  play.pressOn("bottom_gr/button_rotate");
  play.frames(1);
  play.releasePointer();
  play.frames(1);
}

// The piece's turn as an angle from 0 to 360.
float turnOf(const BrickGame& play) {
  float angle = std::fmod(play.piece()->rotation(), 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

TEST(BrickRotate, EachPressTurnsAFreePieceAQuarterCounterClockwiseAndALimitedOneBackAndForth) {
  struct Case {
    const char* name;
    const char* piece;
    Vec2 at;
    std::function<void(BrickGame&)> press;
    std::vector<Cells> after;  // the cells at the start, then after each press
  };
  const Cells t0 = {{5, 4}, {4, 5}, {5, 5}, {6, 5}}, t90 = {{5, 4}, {5, 5}, {6, 5}, {5, 6}},
              t180 = {{4, 5}, {5, 5}, {6, 5}, {5, 6}}, t270 = {{5, 4}, {4, 5}, {5, 5}, {5, 6}};
  const Cells iAcross = {{4, 5}, {5, 5}, {6, 5}, {7, 5}}, iUpright = {{5, 4}, {5, 5}, {5, 6}, {5, 7}};
  const Cells o = {{5, 5}, {6, 5}, {5, 6}, {6, 6}};
  const Case cases[] = {
      {"T, down arrow", "Bl_Tet_T", {5, 5}, pressDownArrow, {t0, t90, t180, t270, t0}},
      {"T, rotate button", "Bl_Tet_T", {5, 5}, pressRotateButton, {t0, t90, t180, t270, t0}},
      {"I of four", "Bl_Tet_I_4", {5, 5}, pressDownArrow, {iAcross, iUpright, iAcross, iUpright, iAcross}},
      {"O", "Bl_Tet_O", {6, 6}, pressDownArrow, {o, o, o}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startWith(play, c.piece, c.at, 0);
    EXPECT_EQ(play.pieceCells(), c.after[0]);
    for (size_t i = 1; i < c.after.size(); ++i) {
      c.press(play);
      EXPECT_EQ(play.pieceCells(), c.after[i]) << "after press " << i;
      EXPECT_EQ(play.filledCells(), c.after[i]) << "the board, after press " << i;
    }
  }
}

TEST(BrickRotate, ATurnThatDoesNotFitIsUndoneWithoutASound) {
  struct Case {
    const char* name;
    const char* piece;
    Vec2 at;
    float turn;
    Cells settled;
  };
  const Case cases[] = {
      // Upright at column 0: lying down again would put a cell at column -1.
      {"limited, at the left edge", "Bl_Tet_I_4", {0, 5}, 90, {}},
      // Pointing right at column 0: the next turn would put a cell at column -1.
      {"free, at the left edge", "Bl_Tet_T", {0, 5}, 90, {}},
      {"limited, onto a settled cell", "Bl_Tet_I_4", {5, 5}, 0, {{5, 7}}},
      {"limited, back onto a settled cell", "Bl_Tet_I_4", {5, 5}, 90, {{7, 5}}},
      {"free, onto a settled cell", "Bl_Tet_T", {5, 5}, 0, {{5, 6}}},
      {"limited, below the entry row", "Bl_Tet_I_4", {5, 0}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startWith(play, c.piece, c.at, c.turn);
    for (Cell cell : c.settled) play.settle(cell);
    game::runState(*play.engine).isSound = true;
    const Cells cells = play.pieceCells();
    const Cells board = play.filledCells();
    play.sounds();
    for (int press = 1; press <= 2; ++press) {
      pressDownArrow(play);
      EXPECT_EQ(play.pieceCells(), cells) << "press " << press;
      EXPECT_EQ(play.filledCells(), board) << "press " << press;
      EXPECT_FLOAT_EQ(turnOf(play), c.turn) << "press " << press;
    }
    EXPECT_TRUE(play.sounds().empty());
  }
}

TEST(BrickRotate, AMadeTurnSoundsAFrameLater) {
  BrickGame play;
  startWith(play, "Bl_Tet_T", {5, 5}, 0);
  game::runState(*play.engine).isSound = true;
  play.sounds();
  play.holdKey(Key::Down);
  play.frames(1);
  EXPECT_TRUE(play.sounds().empty());
  play.frames(1);
  EXPECT_EQ(play.sounds(), std::vector<std::string>{"Brick_rotate"});
}

TEST(BrickRotate, InMatch3EveryPieceTurnsFreely) {
  struct Case {
    const char* piece;
    Vec2 at;
    std::vector<Cells> after;
  };
  const Case cases[] = {
      {"Bl_Tet_O", {6, 6}, {{{5, 5}, {6, 5}, {5, 6}, {6, 6}}, {{6, 5}, {7, 5}, {6, 6}, {7, 6}}}},
      {"Bl_Tet_I_4",
       {5, 5},
       {{{4, 5}, {5, 5}, {6, 5}, {7, 5}}, {{5, 4}, {5, 5}, {5, 6}, {5, 7}}, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    BrickGame play;
    startWith(play, c.piece, c.at, 0, {.match3 = true, .classic = true}, {1, 2, 3, 4});
    EXPECT_TRUE(play.drive().allowRotation);
    EXPECT_FALSE(play.drive().limitRotation);
    EXPECT_EQ(play.pieceCells(), c.after[0]);
    for (size_t i = 1; i < c.after.size(); ++i) {
      pressDownArrow(play);
      EXPECT_EQ(play.pieceCells(), c.after[i]) << "after press " << i;
    }
  }
}

}  // namespace
