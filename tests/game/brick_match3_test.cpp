// The brick game's Match3 variant: settled cells rise as far as they can toward the top row,
// groups of four or more of one colour clear and score by the size of the whole pass, and the
// passes repeat until one clears nothing; only then the next piece comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/brick_inv_mino.h"
#include "support/brick_fixture.h"

namespace {

using engine::GameObject;
using testing_support::BrickGame;
using testing_support::Cell;
using testing_support::ModeFlags;

struct Settled {
  Cell cell;
  int colour;
};

// A Match3 game whose first piece is in play, out of the way of the top rows, and whose speed
// timer never fires during a test.
void startMatch3(BrickGame& play, ModeFlags flags = {.match3 = true, .classic = true}) {
  play.prepare(flags);
  play.queuePiece("Bl_Tet_I_1", {1});
  play.queuePiece("Bl_Tet_I_1", {2});
  play.load();
  play.waitForPiece();
  play.game->fallSpeed = 1000;
}

TEST(BrickMatch3, OnePassScoresEveryCellByTheSizeOfTheWholePass) {
  struct Case {
    const char* name;
    std::vector<Settled> cells;
    int points;
  };
  auto row17 = [](int from, int count, int colour) {
    std::vector<Settled> cells;
    for (int x = from; x < from + count; ++x) cells.push_back({{x, 17}, colour});
    return cells;
  };
  auto join = [](std::vector<Settled> a, const std::vector<Settled>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"three stay", row17(0, 3, 1), 0},
      {"four", row17(0, 4, 1), 4 * 15},
      {"five", row17(0, 5, 1), 5 * 20},
      {"six", row17(0, 6, 1), 6 * 20},
      {"seven", row17(0, 7, 1), 7 * 30},
      {"nine", row17(0, 9, 1), 9 * 45},
      {"two groups of four are eight cells of one pass", join(row17(0, 4, 1), row17(5, 4, 2)), 8 * 30},
      {"a group bends round corners of its own cells",
       join(row17(0, 3, 3), {{{2, 16}, 3}, {{2, 15}, 3}}), 5 * 20},
      {"cells touching only at a corner are no group", join(row17(0, 3, 1), {{{3, 16}, 1}}), 0},
      {"other colours break a line", join(row17(0, 2, 1), join(row17(2, 1, 2), row17(3, 2, 1))), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrickGame play;
    startMatch3(play);
    for (const Settled& s : c.cells) play.settle(s.cell, s.colour);
    EXPECT_EQ(play.game->FindWhatToDelete(), c.points > 0);
    EXPECT_EQ(play.game->score, c.points);
    EXPECT_EQ(play.game->scoreCount, c.points);
    EXPECT_EQ(play.game->scoreHud->text, std::to_string(c.points));
    const size_t removed = c.points > 0 ? c.cells.size() : 0;
    EXPECT_EQ(play.filledCells().size(), c.cells.size() - removed);
    EXPECT_EQ(play.removalEffects().size(), removed);
  }
}

TEST(BrickMatch3, RemovedPointsRaiseTheSpeedLevel) {
  BrickGame play;
  startMatch3(play);
  play.game->scoreCount = 4990;
  for (int x = 0; x < 4; ++x) play.settle({x, 17}, 1);
  play.game->FindWhatToDelete();
  EXPECT_EQ(play.game->speed, 2);
  EXPECT_FLOAT_EQ(play.game->fallSpeed, 0.8f);
  EXPECT_EQ(play.game->scoreCount, 4990 + 60 - 5000);
}

TEST(BrickMatch3, ACellRisesOneCellEverySixFramesToTheHighestEmptyCellBeneathAnOccupiedOne) {
  BrickGame play;
  startMatch3(play);
  play.settle({0, 17}, 2);  // the top row: it cannot rise itself
  GameObject& riser = play.settle({0, 12}, 1);
  auto& mino = *riser.getComponent<game::BrickInvMino>();
  play.game->DropAllMinosDown();
  // The board is claimed before the cell moves: its next cell at once.
  EXPECT_TRUE(play.filled({0, 13}));
  EXPECT_FALSE(play.filled({0, 12}));
  std::vector<float> heights;
  for (int frame = 0; frame < 24; ++frame) {
    heights.push_back(riser.position().y);
    play.frames(1);
  }
  const std::vector<float> firstCell = {12, 12.2f, 12.4f, 12.6f, 12.8f, 13};
  for (size_t i = 0; i < firstCell.size(); ++i) EXPECT_NEAR(heights[i], firstCell[i], 1e-5) << "frame " << i;
  EXPECT_NEAR(heights[6], 13, 1e-5);   // the next cell's climb starts where the last one ended
  EXPECT_NEAR(heights[12], 14, 1e-5);  // one cell per six frames
  EXPECT_NEAR(heights[18], 15, 1e-5);
  EXPECT_EQ(riser.position().y, 16);   // stopped under the occupied cell
  EXPECT_EQ(play.filledCells(), (std::vector<Cell>{{0, 16}, {0, 17}}));
  EXPECT_FALSE(mino.activelyFalling || mino.forcedDownwards);  // a blocked cell stops at once
}

TEST(BrickMatch3, AColumnRisesTogetherAndTheTopRowWaitsAQuarterSecond) {
  BrickGame play;
  startMatch3(play);
  std::vector<GameObject*> column;
  for (int y = 3; y <= 5; ++y) column.push_back(&play.settle({9, y}, y - 2));
  GameObject& topCell = play.settle({2, 17}, 4);
  play.game->DropAllMinosDown();
  // Rows from the top: each cell finds the cell above it already freed.
  for (int y : {4, 5, 6}) EXPECT_TRUE(play.filled({9, y})) << y;
  EXPECT_FALSE(play.filled({9, 3}));
  play.frames(6);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(column[size_t(i)]->position().y, float(4 + i), 1e-5);
  play.frames(6 * 11);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(column[size_t(i)]->position().y, float(15 + i));
  EXPECT_EQ(topCell.position().y, 17);
  // A cell that starts in the top row counts as moving until its quarter second is over.
  BrickGame quiet;
  startMatch3(quiet);
  quiet.settle({2, 17}, 4);
  quiet.game->DropAllMinosDown();
  quiet.frames(15);
  EXPECT_TRUE(quiet.game->AnyFallingMinos());
  quiet.frames(1);
  EXPECT_FALSE(quiet.game->AnyFallingMinos());
}

TEST(BrickMatch3, PassesRepeatWithTheirWaitsUntilOneClearsNothingAndOnlyThenThePieceComes) {
  BrickGame play;
  startMatch3(play);
  // Row 17: a group of four (colour 1), then three of colour 3 that (3, 16) will join once the
  // group is gone and it has risen into the gap.
  for (int x = 0; x < 4; ++x) play.settle({x, 17}, 1);
  for (int x = 4; x < 7; ++x) play.settle({x, 17}, 3);
  play.settle({3, 16}, 3);
  GameObject* waiting = play.preview();
  play.landWithoutAPiece();

  // Frames of 1/64 s after the landing's hand-over: 0.5 s, then the rise (the top row waits
  // 0.25 s), 0.15 s, the first pass; 0.1 s, the rise of (3, 16) (6 frames, then 0.25 s), one
  // frame for the pass's own wait to see it, 0.15 s, the second pass; 0.15 s, 0.1 s, a rise of
  // nothing, 0.15 s, a pass that clears nothing; the spawn's 0.05 s.
  std::vector<int> scoreFrames;
  int pieceFrame = 0;
  int lastScore = 0;
  for (int frame = 1; frame <= 200 && pieceFrame == 0; ++frame) {
    play.frames(1);
    if (play.game->score != lastScore) {
      scoreFrames.push_back(frame);
      lastScore = play.game->score;
    }
    if (play.piece()) pieceFrame = frame;
  }
  EXPECT_EQ(scoreFrames, (std::vector<int>{58, 98}));
  EXPECT_EQ(play.game->score, 60 + 60);  // the second group scored on its own
  EXPECT_EQ(pieceFrame, 131);
  EXPECT_EQ(play.piece(), waiting);  // the preview came into play
  EXPECT_TRUE(play.settledCells().empty());
  EXPECT_EQ(play.game->tetrominoLandCount, 0);  // no rows, no line feed in Match3
}

TEST(BrickMatch3, TheDealtColoursComeFromTheShortenedPool) {
  struct Case {
    ModeFlags flags;
    int decreaseCount, highestColour;
  };
  const Case cases[] = {
      {{.match3 = true, .classic = true}, 4, 4},
      {{.match3 = true, .easy = true}, 4, 4},
      {{.match3 = true, .hard = true}, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highestColour);
    BrickGame play;
    play.prepare(c.flags);
    play.queuePiece("Bl_Tet_I_2", {c.highestColour, 1});
    play.queuePiece("Bl_Tet_I_2", {c.highestColour + 1, 1});  // one past the pool: refused
    play.load(8);
    EXPECT_EQ(play.game->minoSpritePool_DecreaseCount, c.decreaseCount);
    EXPECT_NE(play.drawError().find("outside"), std::string::npos);
    const auto* first = play.piece()->child(0)->getComponent<game::BrickInvMino>();
    EXPECT_EQ(first->minoIndex, c.highestColour);
  }
}

TEST(BrickMatch3, EveryPieceTurnsThroughAllFourQuarterTurns) {
  for (const char* name : {"Bl_Tet_O", "Bl_Tet_I_4", "Bl_Tet_S"}) {
    SCOPED_TRACE(name);
    BrickGame play;
    play.prepare({.match3 = true, .easy = true});
    play.queuePiece(name, {1, 2, 3, 4});
    play.queuePiece("Bl_Tet_I_1", {1});
    play.load();
    play.waitForPiece();
    play.game->fallSpeed = 1000;
    play.placePiece({5, 8});
    std::vector<float> angles;
    for (int turn = 0; turn < 4; ++turn) {
      play.holdKey(engine::Key::Down);
      play.frames(1);
      play.releaseKey(engine::Key::Down);
      play.frames(1);
      angles.push_back(play.piece()->rotation());
    }
    EXPECT_EQ(angles, (std::vector<float>{90, 180, 270, 0}));
  }
}

}  // namespace
