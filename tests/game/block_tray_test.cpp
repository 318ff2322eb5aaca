// The tray: what a deal draws and in which order, how each dealt piece is turned, shifted,
// scaled, coloured and made ready, and the sweep that removes stray board cells.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::BlockGame;
using testing_support::Cell;

// Queues every value the deal will draw, lets the load deal the tray, then compares each slot with
// its row of the table.
TEST(BlockDeal, DrawsTurnsThenPiecesThenColoursAndReadiesEachPieceInItsSlot) {
  // turns counts quarter turns, so 3 means a rotation of 270 degrees. Outside Match3 the colours
  // of one piece are all equal, since a single draw colours the whole piece.
  struct Dealt {
    const char* piece;
    int turns;
    Vec2 shift;                // in units of d = 0.2 (half the 8 x 8 tray scale)
    std::vector<int> colours;  // of its minos, in child order
  };
  struct Case {
    bool match3;
    std::array<Dealt, 3> slots;
  };
  // Worked through for the third piece of the first row: shift (1, -1) times 0.2 is (0.2, -0.2),
  // so from the slot at (6.1, -2.98) the piece stands at (6.3, -3.18).
  const Case cases[] = {
      {false,
       {{{"Bl_Tet_O", 1, {-1, 1}, {5, 5, 5, 5}},
         {"Bl_Tet_I_2", 2, {1, 0}, {6, 6}},
         {"Bl_Tet_J_small", 3, {1, -1}, {8, 8, 8}}}}},
      {false,
       {{{"Bl_Tet_I_3", 2, {0, 0}, {1, 1, 1}},
         {"Bl_Tet_J", 0, {0, 1}, {2, 2, 2, 2}},
         {"Bl_Tet_L", 1, {1, 0}, {7, 7, 7, 7}}}}},
      // Match3: a colour for every mino.
      {true,
       {{{"Bl_Tet_I_1", 0, {0, 0}, {1}},
         {"Bl_Tet_I_2", 1, {0, -1}, {2, 3}},
         {"Bl_Tet_I_3", 3, {0, 0}, {4, 3, 2}}}}},
  };
  const Vec2 slots[] = {{0.9f, -2.98f}, {3.5f, -2.98f}, {6.1f, -2.98f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slots[0].piece) + (c.match3 ? " (Match3)" : ""));
    BlockGame play;
    // Set before the load, because the deal runs inside it and the variant decides how many
    // colours are drawn.
    game::runState(*play.engine).Global_Match3_Bool = c.match3;
    play.prepare();
    std::vector<int> colours;
    for (const Dealt& d : c.slots) {
      // Match3 draws one colour a mino, six for the 1 + 2 + 3 minos of the last row; otherwise one
      // colour a piece, three in all. A queue of the wrong length would fail the checks on the
      // random source below.
      if (c.match3) colours.insert(colours.end(), d.colours.begin(), d.colours.end());
      else colours.push_back(d.colours[0]);
    }
    play.queueDeal({c.slots[0].turns, c.slots[1].turns, c.slots[2].turns},
                   {c.slots[0].piece, c.slots[1].piece, c.slots[2].piece}, colours);
    play.load();
    // An empty queue shows that every queued value was drawn, and no error that each draw accepted
    // the value it was given.
    EXPECT_EQ(play.engine->random().queued(), 0u);
    EXPECT_EQ(play.engine->random().takeError(), std::nullopt);
    EXPECT_EQ(play.game->globalX, 3);
    EXPECT_EQ((std::array<int, 3>{play.game->N1, play.game->N2, play.game->N3}),
              (std::array<int, 3>{c.slots[0].turns, c.slots[1].turns, c.slots[2].turns}));
    EXPECT_EQ(play.game->tetromino_Spawn_gr->childCount(), 3u);

    for (int i = 0; i < 3; ++i) {
      const Dealt& d = c.slots[size_t(i)];
      SCOPED_TRACE(d.piece);
      GameObject* piece = play.slot(i);
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->name(), d.piece);
      EXPECT_EQ(piece->parent(), play.game->tetromino_Spawn_gr.get());
      EXPECT_FLOAT_EQ(piece->rotation(), float(90 * d.turns));
      const Vec2 expected = slots[i] + d.shift * 0.2f;
      EXPECT_NEAR(piece->position().x, expected.x, 1e-5);
      EXPECT_NEAR(piece->position().y, expected.y, 1e-5);
      EXPECT_EQ(piece->position().z, 0);
      EXPECT_EQ(piece->localScale(), (Vec3{0.4f, 0.4f, 0.4f}));
      EXPECT_TRUE(piece->getComponent<engine::HitArea>()->enabled());
      EXPECT_TRUE(piece->getComponent<game::BlockTetromino>()->enabled());
      std::vector<GameObject*> minos = piece->children();
      // Checked with an assertion that stops the test, as the loop below indexes d.colours by
      // mino.
      ASSERT_EQ(minos.size(), d.colours.size());
      for (size_t m = 0; m < minos.size(); ++m) {
        EXPECT_EQ(minos[m]->localScale(), (Vec3{0.9f, 0.9f, 0.9f}));
        // Each mino is turned back by as much as its piece is turned, so a piece at 270 degrees
        // has minos at -270 and their sum on the screen is 0. The fmod below also accepts a sum of
        // whole turns.
        EXPECT_FLOAT_EQ(minos[m]->localRotation(), -piece->rotation());
        EXPECT_FLOAT_EQ(std::fmod(minos[m]->rotation(), 360.0f), 0.0f);  // upright on screen
        const int colour = minos[m]->getComponent<game::BrickInvMino>()->minoIndex;
        EXPECT_EQ(colour, d.colours[m]) << "mino " << m;
        EXPECT_EQ(minos[m]->getComponent<engine::SpriteRenderer>()->sprite,
                  play.game->minoSpritePool[size_t(colour)]);
      }
    }
  }
}

// Nothing is queued for the twelve deals, so the colours come from the random source itself. The
// set must equal {1, 2, 3, 4}: a colour outside it fails, and so does one of the four that never
// turns up. The pool of nine sprites shows that the limit does not come from a lack of sprites.
TEST(BlockDeal, Match3TraysOnTheClassicBoardsUseOnlyTheFirstFourColours) {
  BlockGame play;
  game::runState(*play.engine).Global_Match3_Bool = true;
  std::set<int> seen;
  for (int game = 0; game < 12; ++game) {
    play.load("Block_8_8", 1);
    ASSERT_EQ(play.game->minoSpritePool.size(), 9u);
    // The loop variable named game does not get in the way of game::BrickInvMino, since a name
    // before :: is looked up among namespaces and types only.
    for (GameObject* piece : play.game->tetromino_Spawn_gr->children())
      for (GameObject* mino : piece->children()) seen.insert(mino->getComponent<game::BrickInvMino>()->minoIndex);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

  // A colour draw of 5 lies outside the range the deal asks for.
  play.prepare();
  // Each piece has one mino, so the second colour, the 5, is meant for slot 1. The draw must
  // report an error and still leave that mino with a colour of at most 4.
  play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {4, 5, 4});
  play.load("Block_8_8", 1);
  EXPECT_NE(play.engine->random().takeError(), std::nullopt);
  EXPECT_LE(play.piece(1).child(0)->getComponent<game::BrickInvMino>()->minoIndex, 4);
}

TEST(BlockStrayCells, TheSweepRemovesCellsOffTheBoardOrUnknownToItAndLeavesTheRest) {
  BlockGame play;
  play.load();
  enum class Entry { None, Itself, Another };
  struct Case {
    Vec2 at;
    Entry entry;  // what the board holds at the cell's rounded place
    bool removed;
  };
  // The first eight rows bracket the limits on both axes: a cell at -0.5 or 8.5 goes, while one at
  // -0.4 or 8.4 stays even though the board holds nothing for it. Further in, a cell with no entry
  // goes, as at (2, 2).
  const Case cases[] = {
      {{-0.5f, 3}, Entry::None, true},      {{-0.4f, 3}, Entry::None, false},
      {{8.4f, 3}, Entry::None, false},      {{8.5f, 3}, Entry::None, true},
      {{3, -0.5f}, Entry::None, true},      {{4, -0.4f}, Entry::None, false},
      {{3, 8.4f}, Entry::None, false},      {{4, 8.5f}, Entry::None, true},
      {{-3, 3}, Entry::None, true},         {{3, -2}, Entry::None, true},
      {{7.6f, 2}, Entry::None, true},       // on the board, rounded to a cell past its edge
      {{2, 2}, Entry::None, true},          {{4, 4}, Entry::Itself, false},
      {{5, 5}, Entry::Another, false},      {{5.3f, 6}, Entry::Itself, false},
  };
  // References and not pointers, because they are tested after the sweep, when some of the objects
  // are gone; a reference to a destroyed object reads as false.
  std::vector<engine::ObjectRef> cells;
  std::vector<engine::ObjectRef> others;
  for (const Case& c : cases) {
    GameObject& cell = play.looseCell(c.at);
    cells.push_back(cell.ref());
    // A negative rounded place wraps to a huge size_t, so x and y index the board only in rows
    // with an entry, and those all round to places on it: (5.3, 6) gives [5][6].
    const auto x = size_t(std::lround(c.at.x)), y = size_t(std::lround(c.at.y));
    if (c.entry == Entry::Itself) play.game->grid[x][y] = cell.ref();
    // Here the board knows a different object at the loose cell's place. The loose cell still
    // stays: an entry at its place is enough, whichever object it is.
    if (c.entry == Entry::Another) others.push_back(play.fill({int(x), int(y)}).ref());
  }
  // A copy taken after all the entries are written, to compare with the board once the sweep is
  // over.
  const auto before = play.game->grid;

  play.game->startSequence(play.game->Check_For_Error_Minos_Coroutine());
  play.frames(5);  // it waits 0.1 seconds first
  // Five frames fall within the wait, so even the cells that are due to go must still be there.
  // The three frames after them cover the end of the wait and the removal.
  for (const engine::ObjectRef& cell : cells) EXPECT_TRUE(cell);
  play.frames(3);

  // cells was filled in table order, so index i joins each reference to its row.
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(!cells[i], cases[i].removed) << cases[i].at.x << ", " << cases[i].at.y;
  for (const engine::ObjectRef& other : others) EXPECT_TRUE(other);
  EXPECT_TRUE(play.game->grid == before);  // it never writes the board
}

}  // namespace
