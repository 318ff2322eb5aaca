// The piece in play under the player's hand and the speed timer: a held control moves once at
// once, then after a wait repeats at its interval; moves into the edge or a settled cell are
// undone; the speed timer steps the piece up and shares the vertical hold.
#include <gtest/gtest.h>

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

// A one-cell piece in play at `at`, with the speed timer out of the way unless `timer`.
void startWithPieceAt(BrickGame& play, Vec2 at, bool timer = false) {
  play.prepare();
  play.queuePiece("Bl_Tet_I_1");
  play.load();
  play.waitForPiece();
  if (!timer) play.game->fallSpeed = 1000;
  play.placePiece(at);
}

Cell cellOf(const BrickGame& play) {
  const std::vector<Cell> cells = play.pieceCells();
  return cells.empty() ? Cell{-100, -100} : cells.front();
}

// Runs `n` frames; the frames (0 = the first) on which the piece moved, each move checked to
// be `step`.
std::vector<int> moveFrames(BrickGame& play, int n, Cell step) {
  std::vector<int> moved;
  for (int frame = 0; frame < n; ++frame) {
    const Cell before = cellOf(play);
    play.frames(1);
    const Cell after = cellOf(play);
    if (after == before) continue;
    moved.push_back(frame);
    EXPECT_EQ((Cell{after.x - before.x, after.y - before.y}), step) << "frame " << frame;
  }
  return moved;
}

TEST(BrickHold, AHeldControlMovesAtOnceThenRepeatsAfterTheWaitAtItsInterval) {
  struct Case {
    const char* name;
    std::function<void(BrickGame&)> hold;
    Cell step;
    std::vector<int> frames;
  };
  // Sideways: 7 frames fill the 0.1 s wait, 3 more the 0.045 s interval, the move comes on the
  // frame after. Up: the same wait, then one frame fills the 0.01 s interval.
  const std::vector<int> side = {0, 11, 15, 19}, up = {0, 9, 11, 13, 15, 17, 19};
  const Case cases[] = {
      {"left arrow", [](BrickGame& p) { p.holdKey(Key::Left); }, {-1, 0}, side},
      {"right arrow", [](BrickGame& p) { p.holdKey(Key::Right); }, {1, 0}, side},
      {"both arrows: left only",
       [](BrickGame& p) {
         p.holdKey(Key::Right);
         p.holdKey(Key::Left);
       },
       {-1, 0},
       side},
      {"up arrow", [](BrickGame& p) { p.holdKey(Key::Up); }, {0, 1}, up},
      {"left button", [](BrickGame& p) { p.pressOn("bottom_gr/button_left"); }, {-1, 0}, side},
      {"right button", [](BrickGame& p) { p.pressOn("bottom_gr/button_right"); }, {1, 0}, side},
      {"up button", [](BrickGame& p) { p.pressOn("bottom_gr/button_up"); }, {0, 1}, up},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startWithPieceAt(play, {6, 8});
    c.hold(play);
    EXPECT_EQ(moveFrames(play, 20, c.step), c.frames);
    EXPECT_EQ(play.filledCells(), play.pieceCells());  // the board follows the piece
  }
}

TEST(BrickHold, AReleaseEndsTheHoldSoTheNextPressMovesAtOnce) {
  struct Case {
    const char* name;
    std::function<void(BrickGame&)> press, release;
  };
  const Case cases[] = {
      {"arrow", [](BrickGame& p) { p.holdKey(Key::Left); }, [](BrickGame& p) { p.releaseKey(Key::Left); }},
      {"button", [](BrickGame& p) { p.pressOn("bottom_gr/button_left"); }, [](BrickGame& p) { p.releasePointer(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startWithPieceAt(play, {6, 8});
    c.press(play);
    play.frames(5);
    EXPECT_EQ(cellOf(play), (Cell{5, 8}));  // one move, then waiting
    c.release(play);
    play.frames(1);
    c.press(play);
    play.frames(1);
    EXPECT_EQ(cellOf(play), (Cell{4, 8}));
  }
}

TEST(BrickHold, AnArrowReleasedAndPressedAgainBetweenTwoFramesMovesAtOnce) {
  BrickGame play;
  startWithPieceAt(play, {6, 8});
  play.holdKey(Key::Left);
  play.frames(4);
  EXPECT_EQ(cellOf(play), (Cell{5, 8}));
  play.releaseKey(Key::Left);
  play.holdKey(Key::Left);
  play.frames(1);
  EXPECT_EQ(cellOf(play), (Cell{4, 8}));
}

TEST(BrickHold, ASideMoveIntoTheEdgeOrASettledCellIsUndoneWithoutASound) {
  struct Case {
    const char* name;
    Vec2 at;
    Key key;
    std::vector<Cell> settled;
  };
  const Case cases[] = {
      {"left edge", {0, 8}, Key::Left, {}},
      {"right edge", {11, 8}, Key::Right, {}},
      {"settled cell to the right", {6, 8}, Key::Right, {{7, 8}}},
      {"settled cell to the left", {6, 8}, Key::Left, {{5, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startWithPieceAt(play, c.at);
    for (Cell cell : c.settled) play.settle(cell);
    game::runState(*play.engine).isSound = true;
    const Cell start = cellOf(play);
    const std::vector<Cell> board = play.filledCells();
    play.sounds();
    play.holdKey(c.key);
    play.frames(1);
    EXPECT_EQ(cellOf(play), start);
    play.frames(24);  // the repeats are refused too
    EXPECT_EQ(cellOf(play), start);
    EXPECT_EQ(play.filledCells(), board);
    EXPECT_TRUE(play.sounds().empty());
  }
}

TEST(BrickHold, AMadeSideMoveSoundsAFrameLaterOnlyWithTheSoundOn) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    BrickGame play;
    startWithPieceAt(play, {6, 8});
    game::runState(*play.engine).isSound = sound;
    play.sounds();
    play.holdKey(Key::Right);
    play.frames(1);
    EXPECT_EQ(cellOf(play), (Cell{7, 8}));
    EXPECT_TRUE(play.sounds().empty());
    play.frames(1);
    EXPECT_EQ(play.sounds(), sound ? std::vector<std::string>{"Brick_move"} : std::vector<std::string>{});
  }
}

TEST(BrickSpeedTimer, AnUntouchedPieceStepsUpAfterItsTimeAndTheSecondStepWaitsForTheVerticalHold) {
  struct Case {
    float fallSpeed;
    std::vector<int> frames;  // counted from the frame after the piece started
  };
  // The first step falls due after fallSpeed; the second falls due fallSpeed later and waits
  // 7 frames for the 0.1 s wait and one for the 0.01 s interval; from then on only the interval.
  const Case cases[] = {
      {1.0f, {63, 135, 200}},
      {0.5f, {31, 71, 104}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fallSpeed " + std::to_string(c.fallSpeed));
    BrickGame play;
    startWithPieceAt(play, {5, 0}, true);
    play.game->fallSpeed = c.fallSpeed;
    EXPECT_EQ(moveFrames(play, c.frames.back() + 20, {0, 1}), c.frames);
  }
}

}  // namespace
