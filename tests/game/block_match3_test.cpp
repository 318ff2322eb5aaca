// The Match3 variant: side-connected groups of three or more cells of one colour go, in scan
// and fill order, paid by the size of the whole removal; placements forming no group; the moves
// check around a running removal; holes a finished removal left; and a cell that two removals
// both hold.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::BlockGame;
using testing_support::Cell;

using Cells = std::vector<Cell>;
using Sounds = std::vector<std::string>;

struct Coloured {
  Cell cell;
  int colour;
};

// Starts a Match3 8 x 8 game, sound on, whose tray is `pieces` unturned with `colours` (one a
// mino), and fills `cells`.
void startMatch3(BlockGame& play, std::array<std::string_view, 3> pieces, const std::vector<int>& colours,
                 const std::vector<Coloured>& cells = {}) {
  game::runState(*play.engine).Global_Match3_Bool = true;
  game::runState(*play.engine).isSound = true;
  play.prepare();
  play.queueDeal({0, 0, 0}, pieces, colours);
  play.load();
  play.sounds();
  for (const Coloured& c : cells) play.fill(c.cell, c.colour);
}

constexpr std::array<std::string_view, 3> kOneCellPieces{"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"};

TEST(BlockMatch3Groups, OnlySideConnectedGroupsOfThreeOrMoreGo) {
  struct Case {
    const char* name;
    const char* piece;
    std::vector<int> colours;  // of the piece's minos
    Vec2 target;
    std::vector<Coloured> before;
    Cells left;  // what stays on the board
    int score;
  };
  std::vector<Coloured> mixedRow;
  for (int x = 0; x < 7; ++x) mixedRow.push_back({{x, 0}, x % 2 == 0 ? 1 : 2});
  Cells wholeRow;
  for (int x = 0; x < 8; ++x) wholeRow.push_back({x, 0});
  const Case cases[] = {
      {"an L of three", "Bl_Tet_I_1", {1}, {3, 2}, {{{2, 2}, 1}, {{2, 3}, 1}}, {}, 60},
      {"three touching at corners", "Bl_Tet_I_1", {1}, {4, 4}, {{{2, 2}, 1}, {{3, 3}, 1}},
       {{2, 2}, {3, 3}, {4, 4}}, 15},
      {"two of a colour", "Bl_Tet_I_1", {1}, {3, 2}, {{{2, 2}, 1}, {{2, 3}, 2}}, {{2, 2}, {3, 2}, {2, 3}}, 15},
      {"a full row of mixed colours", "Bl_Tet_I_1", {2}, {7, 0}, mixedRow, wholeRow, 15},
      // One placement, two groups of three: one list of six, each cell at the rate of six.
      {"two separate groups", "Bl_Tet_I_2", {1, 2}, {3, 0},
       {{{1, 0}, 1}, {{2, 0}, 1}, {{5, 0}, 2}, {{6, 0}, 2}}, {}, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockGame play;
    std::vector<int> colours = c.colours;
    colours.insert(colours.end(), {3, 3});  // the two other pieces
    startMatch3(play, {c.piece, "Bl_Tet_I_1", "Bl_Tet_I_1"}, colours, c.before);
    const bool removes = c.left.size() < c.before.size() + c.colours.size();

    play.drop(play.piece(0), c.target);
    EXPECT_EQ(play.game->IsFindWhatToDelete, removes);
    play.game->movesCount = -1;
    play.frames(1);
    // Without a group the placement is scored at once and the moves check follows.
    EXPECT_EQ(play.game->movesCount == -1, removes);
    if (!removes) {
      EXPECT_EQ(play.sounds(), (Sounds{"Block_move"}));
    }
    play.frames(30);
    EXPECT_EQ(play.filledCells().size(), c.left.size());
    for (Cell cell : c.left) EXPECT_TRUE(play.filled(cell)) << cell;
    EXPECT_EQ(play.game->score, c.score);
    EXPECT_EQ(play.game->scoreHud->text, std::to_string(c.score));
    EXPECT_NE(play.game->movesCount, -1);
    if (removes) {
      EXPECT_EQ(play.sounds(), (Sounds{"LineDelete"}));
    }
    EXPECT_FALSE(play.game->IsFindWhatToDelete);
    // No congratulation in this variant.
    EXPECT_EQ(play.engine->world().find("pozdr_1_line(Clone)"), nullptr);
    EXPECT_EQ(play.engine->world().find("pozdr_2_line(Clone)"), nullptr);
  }
}

TEST(BlockMatch3Groups, ARemovalIsPaidAtTheRateOfItsWholeSize) {
  // The group is the first n cells of rows 0 and 1, left to right; the piece adds the last.
  const int scores[] = {60, 75, 115, 135, 225, 255, 420, 465};
  for (int n = 3; n <= 10; ++n) {
    SCOPED_TRACE(std::to_string(n) + " cells");
    std::vector<Coloured> before;
    for (int i = 0; i < n - 1; ++i) before.push_back({{i % 8, i / 8}, 4});
    const Cell last{(n - 1) % 8, (n - 1) / 8};
    BlockGame play;
    startMatch3(play, kOneCellPieces, {4, 1, 1}, before);
    play.drop(play.piece(0), {float(last.x), float(last.y)});
    play.frames(4);  // two cells gone: the label waits for the end
    EXPECT_EQ(play.filledCells().size(), size_t(n - 2));
    EXPECT_EQ(play.game->scoreHud->text, "0");
    play.frames(2 * n);
    EXPECT_TRUE(play.filledCells().empty());
    EXPECT_EQ(play.game->score, scores[n - 3]);
    EXPECT_EQ(play.game->scoreHud->text, std::to_string(scores[n - 3]));
  }
}

TEST(BlockMatch3Groups, GroupsGoInScanOrderOfTheirFirstCellThenInFillOrder) {
  BlockGame play;
  // Colour 1: a hook whose bend at (4, 4) has a free cell below and above it and whose stem
  // has a branch to the left; the piece adds (4, 3). Colour 2, lower: a corner of three.
  startMatch3(play, kOneCellPieces, {1, 1, 1},
              {{{3, 5}, 1}, {{3, 4}, 1}, {{2, 4}, 1}, {{4, 4}, 1}, {{4, 5}, 1},
               {{6, 1}, 2}, {{7, 1}, 2}, {{6, 0}, 2}});
  play.drop(play.piece(0), {4, 3});
  // One cell every 0.03 s, the first 0.03 s after the release: every second frame.
  for (size_t removed = 1; removed <= 9; ++removed) {
    play.frames(1);
    EXPECT_EQ(play.removalEffects().size(), removed - 1);
    play.frames(1);
    EXPECT_EQ(play.removalEffects().size(), removed);
  }
  // The top row's first cell (3, 5) leads; from each cell down, up, right, then left.
  EXPECT_EQ(play.removalEffects(),
            (Cells{{3, 5}, {3, 4}, {4, 4}, {4, 3}, {4, 5}, {2, 4}, {6, 1}, {6, 0}, {7, 1}}));
  play.frames(10);
  EXPECT_EQ(play.game->score, 15 + 9 * 45);
}

TEST(BlockMatch3Groups, ADealDuringARemovalLeavesTheMovesCheckToTheRemovalsEnd) {
  BlockGame play;
  startMatch3(play, kOneCellPieces, {1, 1, 1}, {{{0, 0}, 1}, {{1, 0}, 1}});
  play.drop(play.piece(0), {5, 5});
  play.drop(play.piece(1), {7, 7});
  play.frames(2);
  play.drop(play.piece(2), {2, 0});  // the tray's last piece: a group, and a new tray
  ASSERT_TRUE(play.game->IsFindWhatToDelete);
  ASSERT_EQ(play.game->globalX, 3);
  play.game->movesCount = -1;
  int frames = 0;
  while (play.game->IsFindWhatToDelete && frames < 30) {
    play.frames(1);
    ++frames;
    EXPECT_EQ(play.game->movesCount, -1) << "frame " << frames;
  }
  EXPECT_EQ(frames, 7);  // three cells two frames apart, then a frame
  play.frames(1);
  EXPECT_GT(play.game->movesCount, 0);
}

// Each scan reads the board as it is then: cells a finished removal took are holes, and a
// colour next to them does not join up with what stood there.
TEST(BlockMatch3Groups, CellsOfAFinishedRemovalNoLongerJoinALaterGroup) {
  BlockGame play;
  startMatch3(play, kOneCellPieces, {1, 1, 1}, {{{0, 0}, 1}, {{1, 0}, 1}, {{4, 0}, 1}});
  play.drop(play.piece(0), {2, 0});  // (0,0) (1,0) (2,0) go
  play.frames(10);
  ASSERT_EQ(play.filledCells(), (Cells{{4, 0}}));
  play.sounds();

  play.drop(play.piece(1), {3, 0});  // beside the holes: two of a colour
  EXPECT_FALSE(play.game->IsFindWhatToDelete);
  play.frames(10);
  EXPECT_EQ(play.filledCells(), (Cells{{3, 0}, {4, 0}}));
  EXPECT_EQ(play.game->score, 60 + 15);
  EXPECT_EQ(play.sounds(), (Sounds{"Block_move"}));
}

// A piece placed while a removal runs forms a group with cells that removal has not reached:
// the same cells stand in both lists. Each is removed and paid once; a removal that comes to
// a cell the other took goes on, and leaves alone whatever fills that place by then.
TEST(BlockMatch3Groups, ACellTheOtherRemovalTookIsSkippedAndItsPlaceLeftAlone) {
  BlockGame play;
  // Row 0 from x = 0 to 4 in colour 1 once the first piece is in at (0, 0).
  startMatch3(play, kOneCellPieces, {1, 1, 2}, {{{1, 0}, 1}, {{2, 0}, 1}, {{3, 0}, 1}, {{4, 0}, 1}});
  play.drop(play.piece(0), {0, 0});  // removal 1: (0,0) (1,0) (2,0) (3,0) (4,0)
  play.frames(2);
  ASSERT_FALSE(play.filled({0, 0}));

  // Removal 2, from the new top cell: (4,1) (4,0) (3,0) (2,0) (1,0). It takes (4,0) at its
  // second step, long before removal 1 comes to it.
  play.drop(play.piece(1), {4, 1});
  play.frames(4);
  ASSERT_FALSE(play.filled({4, 0}));
  ASSERT_TRUE(play.filled({3, 0}));

  // The freed place is filled again, by a cell of another colour forming no group.
  play.drop(play.piece(2), {4, 0});
  GameObject* newcomer = play.game->grid[4][0].get();
  ASSERT_NE(newcomer, nullptr);
  play.frames(30);

  EXPECT_FALSE(play.game->IsFindWhatToDelete);
  EXPECT_EQ(play.filledCells(), (Cells{{4, 0}}));
  EXPECT_EQ(play.game->grid[4][0].get(), newcomer);
  // Three placements, six cells each paid once at 20 (both lists hold five).
  EXPECT_EQ(play.game->score, 3 * 15 + 6 * 20);
  EXPECT_EQ(play.game->scoreHud->text, std::to_string(3 * 15 + 6 * 20));
  EXPECT_EQ(play.removalEffects().size(), 6u);
}

}  // namespace
