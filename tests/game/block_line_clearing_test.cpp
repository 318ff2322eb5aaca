// The plain variant's full rows and columns: the points for a placement by its line count, the
// congratulation, the order and pace of the sweeps, crossing sweeps, and the moves check that
// follows each swept line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::BlockGame;
using testing_support::Cell;

using Cells = std::vector<Cell>;
using Sounds = std::vector<std::string>;

// Row y from x0 to x1, and column x from y0 to y1, both ends included.
Cells row(int y, int x0, int x1) {
  Cells cells;
  for (int x = x0; x <= x1; ++x) cells.push_back({x, y});
  return cells;
}
Cells column(int x, int y0, int y1) {
  Cells cells;
  for (int y = y0; y <= y1; ++y) cells.push_back({x, y});
  return cells;
}
Cells join(std::initializer_list<Cells> parts) {
  Cells all;
  for (const Cells& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Starts a game, sound on, whose slot 0 holds `piece`; fills `cells`.
void start(BlockGame& play, const std::string& scene, const char* piece, const Cells& cells) {
  game::runState(*play.engine).isSound = true;
  play.prepare(scene);
  play.queueDeal({0, 0, 0}, {piece, "Bl_Tet_I_1", "Bl_Tet_I_1"}, {2, 2, 2});
  play.load(scene);
  play.sounds();
  for (Cell cell : cells) play.fill(cell);
}

// The top objects of that name, with their positions.
std::vector<Vec2> placesOf(BlockGame& play, const std::string& name) {
  std::vector<Vec2> places;
  for (GameObject* root : play.engine->world().roots())
    if (root->name() == name) places.push_back(root->position().xy());
  return places;
}

TEST(BlockLineScore, APlacementIsPaidForItsLinesAsAWhole) {
  struct Case {
    const char* scene;
    int lines;
    const char* piece;
    Vec2 target;
    Cells before;
    int score;
    Vec2 congratulation;  // where the sign shows (kept off the edges)
  };
  // A 3 x 3 piece at (1, 1) fills x and y from 0 to 2.
  const Case cases[] = {
      {"Block_8_8", 0, "Bl_Tet_I_1", {0, 0}, {}, 15, {}},
      {"Block_8_8", 1, "Bl_Tet_I_1", {0, 0}, row(0, 1, 7), 115, {1, 1}},
      {"Block_8_8", 2, "Bl_Tet_I_1", {0, 0}, join({row(0, 1, 7), column(0, 1, 7)}), 415, {1, 1}},
      {"Block_8_8", 3, "Bl_Tet_O_3", {1, 1}, join({row(0, 3, 7), row(1, 3, 7), row(2, 3, 7)}), 715, {1, 1}},
      {"Block_8_8", 6, "Bl_Tet_O_3", {1, 1},
       join({row(0, 3, 7), row(1, 3, 7), row(2, 3, 7), column(0, 3, 7), column(1, 3, 7), column(2, 3, 7)}), 2515,
       {1, 1}},
      {"Block_12_12", 2, "Bl_Tet_I_1", {11, 11}, join({row(11, 0, 10), column(11, 0, 10)}), 415, {10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ", " + std::to_string(c.lines) + " lines");
    BlockGame play;
    start(play, c.scene, c.piece, c.before);
    play.drop(play.piece(0), c.target);
    EXPECT_EQ(play.game->score, c.score);
    EXPECT_EQ(play.game->numberOfRowsThisTurn, 0);  // the congratulation has used the count
    EXPECT_EQ(play.game->IsFullRowAtBool || play.game->IsFullStolbAtBool, c.lines > 0);
    play.frames(1);
    EXPECT_EQ(play.game->scoreHud->text, std::to_string(c.score));
    EXPECT_EQ(play.sounds(), (Sounds{c.lines > 0 ? "LineDelete" : "Block_move"}));

    for (int n = 1; n <= 6; ++n) {
      std::vector<Vec2> signs = placesOf(play, "pozdr_" + std::to_string(n) + "_line(Clone)");
      EXPECT_EQ(signs, n == c.lines ? std::vector<Vec2>{c.congratulation} : std::vector<Vec2>{}) << n;
    }
    // The burst comes with the signs of two lines and more.
    EXPECT_EQ(placesOf(play, "particle_pozdr(Clone)").size(), c.lines >= 2 ? 1u : 0u);
  }
}

TEST(BlockLineSweep, EachLineSweepsInItsParitysDirectionOneCellEveryTwoFrames) {
  struct Case {
    const char* line;
    Cells cells;  // in the expected order of removal
  };
  auto reversed = [](Cells cells) {
    std::reverse(cells.begin(), cells.end());
    return cells;
  };
  const Case cases[] = {
      {"row 0", row(0, 0, 7)},
      {"row 1", reversed(row(1, 0, 7))},
      {"column 1", column(1, 0, 7)},
      {"column 0", reversed(column(0, 0, 7))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The piece completes the line at its fourth cell, so the order is the sweep's own.
    const Cell last = c.cells[3].x == c.cells[4].x ? Cell{c.cells[0].x, 3} : Cell{3, c.cells[0].y};
    Cells before;
    for (Cell cell : c.cells)
      if (!(cell == last)) before.push_back(cell);
    BlockGame play;
    start(play, "Block_8_8", "Bl_Tet_I_1", before);
    play.dropWithPointer(play.piece(0), {float(last.x), float(last.y)});
    play.game->movesCount = -1;  // marks whether a moves check has run since

    // The first removal falls in the frame of the release, each next one two frames later.
    std::vector<int> removalFrames{0};
    size_t left = play.filledCells().size();
    EXPECT_EQ(left, 7u);
    for (int frame = 1; frame <= 16; ++frame) {
      play.frames(1);
      size_t now = play.filledCells().size();
      for (; left > now; --left) removalFrames.push_back(frame);
      EXPECT_EQ(play.game->movesCount, -1) << "frame " << frame;
    }
    EXPECT_EQ(removalFrames, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
    EXPECT_EQ(play.removalEffects(), c.cells);
    // The sweep's last wait ends at frame 16; the moves check it starts runs a frame later.
    play.frames(1);
    EXPECT_GT(play.game->movesCount, 0);
  }
}

TEST(BlockLineSweep, CrossingSweepsStartColumnsFirstShareTheCornerAndEachStartAMovesCheck) {
  BlockGame play;
  start(play, "Block_8_8", "Bl_Tet_I_1", join({row(0, 1, 7), column(0, 1, 7)}));
  play.dropWithPointer(play.piece(0), {0, 0});
  // In the release's frame the column took its top cell and the row its first, the corner.
  EXPECT_EQ(play.removalEffects(), (Cells{{0, 7}, {0, 0}}));

  // The column finds the corner gone and ends after its seventh cell (frame 14, check at 15);
  // the row goes on to its eighth (frame 16, check at 17).
  std::vector<int> checks;
  play.game->movesCount = -1;
  for (int frame = 1; frame <= 20; ++frame) {
    play.frames(1);
    if (play.game->movesCount != -1) checks.push_back(frame);
    play.game->movesCount = -1;
  }
  EXPECT_EQ(checks, (std::vector<int>{15, 17}));
  EXPECT_EQ(play.removalEffects(), (Cells{{0, 7}, {0, 0}, {0, 6}, {1, 0}, {0, 5}, {2, 0}, {0, 4}, {3, 0},
                                          {0, 3}, {4, 0}, {0, 2}, {5, 0}, {0, 1}, {6, 0}, {7, 0}}));
  EXPECT_TRUE(play.filledCells().empty());
  EXPECT_EQ(play.game->score, 415);
}

TEST(BlockLineSweep, ClearedCellsLeaveHolesAndNothingMoves) {
  BlockGame play;
  const Cells others{{0, 3}, {5, 1}, {7, 7}};
  start(play, "Block_8_8", "Bl_Tet_I_1", join({row(2, 1, 7), others}));
  play.drop(play.piece(0), {0, 2});
  play.frames(20);
  EXPECT_EQ(play.filledCells(), (Cells{{5, 1}, {0, 3}, {7, 7}}));
  for (Cell cell : others) {
    ASSERT_TRUE(play.filled(cell)) << cell;
    EXPECT_EQ(play.game->grid[size_t(cell.x)][size_t(cell.y)]->position().xy(), (Vec2{float(cell.x), float(cell.y)}));
  }
}

}  // namespace
