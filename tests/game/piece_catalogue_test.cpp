// The piece supply's deal tables, the choice of table by the mode flags, and the colouring of
// a new piece.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/game_mode.h"
#include "game/pieces/deal_tables.h"
#include "game/pieces/mino_colouring.h"
#include "support/mode_flags.h"
#include "support/test_engine.h"

namespace {


using Flags = testing_support::ModeFlags;
constexpr auto setFlags = testing_support::setModeFlags;

struct PieceCatalogueTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
  // Refers into the engine above, so it must stay declared after it: members are initialised in
  // the order of their declaration.
  engine::Random& random = engine->random();
};

// --- the tables, as the game's design lists them: each piece with the values it owns ----------

struct Share {
  const char* piece;
  // The draws that deal this piece. A piece owning more values comes up more often: Bl_Tet_I_2
  // with six of 22 values has six chances in 22 when the draws are even.
  std::vector<int> values;
};

// Tells the helpers below which of the two selection and dealing functions to call, so that one
// test body covers both games.
enum class Game { Block, Brick };

struct ExpectedTable {
  const char* name;
  Game game;
  // The highest value of the table; a draw runs from 1 to this number.
  int size;
  std::vector<Share> shares;
  std::vector<Flags> selectedBy;  // flag sets that must all choose this table
};

// Plain block tables ignore the board; brick tables ignore variant and board.
std::vector<Flags> plainBlockFlags(Flags difficulty) {
  // Builds four flag sets, one without a board and one for each board size, and copies only the
  // three difficulty flags onto them. All four must lead to the same table.
  std::vector<Flags> all;
  for (Flags board : {Flags{}, Flags{.b8 = true}, Flags{.b10 = true}, Flags{.b12 = true}}) {
    board.classic = difficulty.classic;
    board.easy = difficulty.easy;
    board.hard = difficulty.hard;
    all.push_back(board);
  }
  return all;
}
std::vector<Flags> brickFlags(Flags difficulty) {
  std::vector<Flags> all = plainBlockFlags(difficulty);
  // Walks a second, separate list, because appending to the vector being iterated could invalidate
  // the loop's iterators. The result is eight sets: the four plain ones and the same four with
  // match3.
  for (Flags f : plainBlockFlags(difficulty)) {
    f.match3 = true;
    all.push_back(f);
  }
  return all;
}

const Flags kClassic{.classic = true}, kEasy{.easy = true}, kHard{.hard = true};

// Fifteen tables: three plain block tables, nine Match3 block tables (three difficulties by three
// boards) and three brick tables. The list is built on the first call and then shared, so the
// returned reference stays valid.
const std::vector<ExpectedTable>& expectedTables() {
  static const std::vector<ExpectedTable> tables = {
      {"block plain Classic", Game::Block, 11,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3", {3}}, {"Bl_Tet_O", {4}}, {"Bl_Tet_O_3", {5}},
        {"Bl_Tet_I_1", {6}}, {"Bl_Tet_I_2", {7}}, {"Bl_Tet_I_3", {8}}, {"Bl_Tet_I_4", {9}},
        {"Bl_Tet_I_5", {10}}, {"Bl_Tet_J_small", {11}}},
       plainBlockFlags(kClassic)},
      {"block plain Easy", Game::Block, 11,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_O", {3}}, {"Bl_Tet_I_1", {4}}, {"Bl_Tet_I_2", {5}},
        {"Bl_Tet_I_3", {6}}, {"Bl_Tet_I_4", {7}}, {"Bl_Tet_J_small", {8}}, {"Bl_Tet_S", {9}},
        {"Bl_Tet_Z", {10}}, {"Bl_Tet_T", {11}}},
       plainBlockFlags(kEasy)},
      {"block plain Hard", Game::Block, 13,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3_big", {3}}, {"Bl_Tet_O", {4}}, {"Bl_Tet_I_1", {5}},
        {"Bl_Tet_I_2", {6}}, {"Bl_Tet_I_3", {7}}, {"Bl_Tet_I_4", {8}}, {"Bl_Tet_J_small", {9}},
        {"Bl_Tet_S", {10}}, {"Bl_Tet_Z", {11}}, {"Bl_Tet_T", {12}}, {"Bl_Tet_X", {13}}},
       plainBlockFlags(kHard)},
      {"block Match3 Classic 8x8", Game::Block, 22,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3", {3}}, {"Bl_Tet_O", {4}},
        {"Bl_Tet_I_1", {6, 10, 18, 19, 21}}, {"Bl_Tet_I_2", {5, 7, 11, 15, 17, 22}}, {"Bl_Tet_I_3", {8}},
        {"Bl_Tet_I_4", {9}}, {"Bl_Tet_J_small", {12, 13, 14, 16, 20}}},
       {{.b8 = true, .match3 = true, .classic = true}}},
      {"block Match3 Classic 10x10", Game::Block, 17,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3", {3}}, {"Bl_Tet_O", {4}}, {"Bl_Tet_I_1", {6, 10}},
        {"Bl_Tet_I_2", {5, 7, 11}}, {"Bl_Tet_I_3", {8, 14, 17}}, {"Bl_Tet_I_4", {9}},
        {"Bl_Tet_J_small", {12, 13, 15, 16}}},
       {{.b10 = true, .match3 = true, .classic = true}}},
      {"block Match3 Classic 12x12", Game::Block, 17,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3", {3}}, {"Bl_Tet_O", {4}}, {"Bl_Tet_I_1", {6, 10}},
        {"Bl_Tet_I_2", {5, 7, 11, 17}}, {"Bl_Tet_I_3", {8, 14}}, {"Bl_Tet_I_4", {9}},
        {"Bl_Tet_J_small", {12, 13, 15, 16}}},
       {{.b12 = true, .match3 = true, .classic = true}}},
      {"block Match3 Easy 8x8", Game::Block, 22,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_O", {3}}, {"Bl_Tet_I_1", {4, 11, 17, 19}},
        {"Bl_Tet_I_2", {5, 12, 14, 16, 18, 20}}, {"Bl_Tet_I_3", {6}}, {"Bl_Tet_J_small", {7, 13, 15, 21, 22}},
        {"Bl_Tet_S", {8}}, {"Bl_Tet_Z", {9}}, {"Bl_Tet_T", {10}}},
       {{.b8 = true, .match3 = true, .easy = true}}},
      {"block Match3 Easy 10x10", Game::Block, 21,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_O", {3}}, {"Bl_Tet_I_1", {4, 11}},
        {"Bl_Tet_I_2", {5, 12, 20}}, {"Bl_Tet_I_3", {6, 14, 17, 21}},
        {"Bl_Tet_J_small", {7, 13, 15, 16, 18, 19}}, {"Bl_Tet_S", {8}}, {"Bl_Tet_Z", {9}}, {"Bl_Tet_T", {10}}},
       {{.b10 = true, .match3 = true, .easy = true}}},
      {"block Match3 Easy 12x12", Game::Block, 16,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_O", {3}}, {"Bl_Tet_I_1", {4, 11}},
        {"Bl_Tet_I_2", {5, 12, 14, 16}}, {"Bl_Tet_I_3", {6}}, {"Bl_Tet_J_small", {7, 13, 15}},
        {"Bl_Tet_S", {8}}, {"Bl_Tet_Z", {9}}, {"Bl_Tet_T", {10}}},
       {{.b12 = true, .match3 = true, .easy = true}}},
      {"block Match3 Hard 8x8", Game::Block, 30,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3_big", {3}}, {"Bl_Tet_O", {4}},
        {"Bl_Tet_I_1", {5, 13, 17, 20, 21, 24, 25, 27, 28}}, {"Bl_Tet_I_2", {6, 14, 16, 23, 26, 30}},
        {"Bl_Tet_I_3", {7}}, {"Bl_Tet_J_small", {8, 15, 18, 19, 22, 29}}, {"Bl_Tet_S", {9}},
        {"Bl_Tet_Z", {10}}, {"Bl_Tet_T", {11}}, {"Bl_Tet_X", {12}}},
       {{.b8 = true, .match3 = true, .hard = true}}},
      {"block Match3 Hard 10x10", Game::Block, 21,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3_big", {3}}, {"Bl_Tet_O", {4}},
        {"Bl_Tet_I_1", {5, 13, 16, 17, 20}}, {"Bl_Tet_I_2", {6, 14, 21}}, {"Bl_Tet_I_3", {7}},
        {"Bl_Tet_J_small", {8, 15, 18, 19}}, {"Bl_Tet_S", {9}}, {"Bl_Tet_Z", {10}}, {"Bl_Tet_T", {11}},
        {"Bl_Tet_X", {12}}},
       {{.b10 = true, .match3 = true, .hard = true}}},
      {"block Match3 Hard 12x12", Game::Block, 22,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3_big", {3}}, {"Bl_Tet_O", {4}},
        {"Bl_Tet_I_1", {5, 13, 18, 21}}, {"Bl_Tet_I_2", {6, 14, 17, 22}}, {"Bl_Tet_I_3", {7}},
        {"Bl_Tet_J_small", {8, 15, 16, 19, 20}}, {"Bl_Tet_S", {9}}, {"Bl_Tet_Z", {10}}, {"Bl_Tet_T", {11}},
        {"Bl_Tet_X", {12}}},
       {{.b12 = true, .match3 = true, .hard = true}}},
      {"brick Classic", Game::Brick, 10,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3", {3}}, {"Bl_Tet_O", {4}}, {"Bl_Tet_O_3", {5}},
        {"Bl_Tet_I_1", {6}}, {"Bl_Tet_I_2", {7}}, {"Bl_Tet_I_3", {8}}, {"Bl_Tet_I_4", {9}},
        {"Bl_Tet_J_small", {10}}},
       brickFlags(kClassic)},
      {"brick Easy", Game::Brick, 14,
       {{"Bl_Tet_J", {1}}, {"Bl_Tet_L", {2}}, {"Bl_Tet_L_3", {14}}, {"Bl_Tet_O", {4}}, {"Bl_Tet_I_1", {8}},
        {"Bl_Tet_I_2", {9}}, {"Bl_Tet_I_3", {10}}, {"Bl_Tet_I_4", {3}}, {"Bl_Tet_J_small", {11}},
        {"Bl_Tet_S", {5}}, {"Bl_Tet_Z", {7}}, {"Bl_Tet_T", {6}}, {"Bl_Tet_O_L", {12}}, {"Bl_Tet_O_J", {13}}},
       brickFlags(kEasy)},
      {"brick Hard", Game::Brick, 18,
       {{"Bl_Tet_J", {11}}, {"Bl_Tet_L", {12}}, {"Bl_Tet_O", {13}}, {"Bl_Tet_I_1", {17}}, {"Bl_Tet_I_2", {1}},
        {"Bl_Tet_I_3", {18}}, {"Bl_Tet_I_4", {2}}, {"Bl_Tet_J_small", {4}}, {"Bl_Tet_S", {14}},
        {"Bl_Tet_Z", {16}}, {"Bl_Tet_T", {15}}, {"Bl_Tet_X", {9}}, {"Bl_Tet_J_big", {3}},
        {"Bl_Tet_L_big", {5}}, {"Bl_Tet_S_big", {6}}, {"Bl_Tet_T_big", {7}}, {"Bl_Tet_U", {8}},
        {"Bl_Tet_Z_big", {10}}},
       brickFlags(kHard)},
  };
  return tables;
}

// Null when the flags match no table.
const game::DealTable* selected(engine::Engine& engine, Game g) {
  return g == Game::Block ? game::SelectedBlockTable(engine) : game::SelectedBrickTable(engine);
}
// Makes the draw and returns the piece's prefab path, or an empty string when the flags match no
// table.
std::string choose(engine::Engine& engine, Game g) {
  return g == Game::Block ? game::ChooseBlockPieceKey(engine) : game::ChooseBrickPieceKey(engine);
}

// Checks the expected lists for consistency first, then the selection, and finally feeds every
// value through the real draw, so a wrong entry is reported with its table and value.
TEST_F(PieceCatalogueTest, EveryValueOfEveryTableDealsItsPiece) {
  ASSERT_EQ(expectedTables().size(), 15u);
  for (const ExpectedTable& table : expectedTables()) {
    SCOPED_TRACE(table.name);
    // The expected table, value by value; every value 1..N owned exactly once.
    std::map<int, std::string> byValue;
    // emplace reports false when the value already has an owner, so a value listed under two
    // pieces fails here.
    for (const Share& share : table.shares)
      for (int v : share.values) EXPECT_TRUE(byValue.emplace(v, share.piece).second) << "value " << v;
    // As many distinct values as the size, with the size itself as the largest, leaves no room for
    // a gap in positive values. This check also comes first because rbegin on an empty map must
    // not be dereferenced.
    ASSERT_EQ(byValue.size(), static_cast<size_t>(table.size));
    ASSERT_EQ(byValue.rbegin()->first, table.size);

    for (const Flags& flags : table.selectedBy) {
      setFlags(*engine, flags);
      const game::DealTable* chosen = selected(*engine, table.game);
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->name, table.name);
    }
    // One flag set is enough for the draws, since the loop above has shown that all of them select
    // the same table.
    setFlags(*engine, table.selectedBy.front());
    for (const auto& [value, piece] : byValue) {
      // A queued value is what the next draw returns. In Match3 Easy 8x8, for example, 14 must
      // give prefab/BL_Tetromino/Bl_Tet_I_2.
      random.queue(value);
      EXPECT_EQ(choose(*engine, table.game), "prefab/BL_Tetromino/" + piece) << "value " << value;
    }
    // No value so far was refused as out of range. Taking the error also clears it; otherwise the
    // refusals provoked below would make the next table fail here.
    EXPECT_EQ(random.takeError(), std::nullopt);
    // The draw's range is exactly 1..N.
    for (int outside : {0, table.size + 1}) {
      // For a table of 11 these are 0 and 12. Both must be refused while 1 and 11 were accepted
      // above, which pins down both ends of the range.
      random.queue(outside);
      choose(*engine, table.game);
      EXPECT_NE(random.takeError(), std::nullopt) << "value " << outside;
    }
  }
}

// Covers flag sets that match several tables or none. Classic goes before Easy and Easy before
// Hard, a smaller board goes before a larger one, and a Match3 block game needs both a board and a
// difficulty.
TEST_F(PieceCatalogueTest, FlagsChooseTheFirstMatchingTableOrNone) {
  struct Case {
    const char* what;
    Flags flags;
    const char* block;  // "" for no table
    const char* brick;
  };
  // The brick column shows the difference between the games: Match3 with Classic but no board has
  // no block table, yet the brick game still gets its Classic table because it ignores both.
  const Case cases[] = {
      {"plain: two difficulties, the earlier wins", {.b8 = true, .classic = true, .hard = true},
       "block plain Classic", "brick Classic"},
      {"plain: Easy before Hard", {.b12 = true, .easy = true, .hard = true}, "block plain Easy", "brick Easy"},
      {"Match3: Classic before Easy", {.b10 = true, .match3 = true, .classic = true, .easy = true},
       "block Match3 Classic 10x10", "brick Classic"},
      {"Match3: two boards, the smaller first", {.b8 = true, .b12 = true, .match3 = true, .hard = true},
       "block Match3 Hard 8x8", "brick Hard"},
      {"Match3: Classic without a board flag", {.match3 = true, .classic = true}, "", "brick Classic"},
      {"Match3: every difficulty, no board flag", {.match3 = true, .classic = true, .easy = true, .hard = true},
       "", "brick Classic"},
      {"Match3: a board but no difficulty", {.b8 = true, .match3 = true}, "", ""},
      {"plain: no difficulty", {.b10 = true}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setFlags(*engine, c.flags);
    for (Game g : {Game::Block, Game::Brick}) {
      const std::string expected = g == Game::Block ? c.block : c.brick;
      const game::DealTable* table = selected(*engine, g);
      // Null is turned into the empty string used in the cases, so one comparison covers both
      // outcomes.
      EXPECT_EQ(table ? std::string(table->name) : "", expected);
      if (!expected.empty()) continue;
      // No table: no key and no draw.
      random.queue(1);
      // The value queued just before is a marker: if it is still waiting after the call, nothing
      // was drawn.
      EXPECT_EQ(choose(*engine, g), "");
      EXPECT_EQ(random.queued(), 1u);
      // Uses up the marker. When both games lack a table, a marker left behind would make the
      // second count 2 instead of 1.
      random.range(1, 1);
    }
  }
}

// --- colouring -------------------------------------------------------------------------------

struct PieceColouringTest : PieceCatalogueTest {
  // The Match3 test queues exactly this many colours, one for each child of the piece.
  static constexpr int kMinos = 4;
  std::vector<engine::Sprite> pool;  // L = 9 pictures, told apart by path
  // Owned by the engine's world. The base fixture has already made the engine when this member is
  // initialised.
  engine::GameObject& piece = engine->world().createObject("Bl_Tet_T");
  engine::GameObject* grandchild = nullptr;

  PieceColouringTest() {
    // Nine distinct paths, so that comparing sprites really tells which picture a mino was given.
    for (int i = 0; i < 9; ++i) pool.push_back({0, {1, 1}, "sprites/colour_" + std::to_string(i) + ".png"});
    for (int i = 0; i < kMinos; ++i) {
      engine::GameObject& mino = engine->world().createObject("mino", &piece);
      mino.addComponent<engine::SpriteRenderer>();
      mino.addComponent<game::BrickInvMino>();
    }
    // Only the piece's own children are minos: anything deeper is left alone.
    grandchild = &engine->world().createObject("mark", piece.child(0));
    // Has a mino component but no sprite renderer. Its index stays at 0, a value no colouring
    // hands out, so any change to it would show.
    grandchild->addComponent<game::BrickInvMino>();
  }

  // The indices in child order, which is also the order in which Match3 draws them.
  std::vector<int> indices() const {
    std::vector<int> out;
    for (engine::GameObject* mino : piece.children()) out.push_back(mino->getComponent<game::BrickInvMino>()->minoIndex);
    return out;
  }
};

// The range is 1 to L - 1, so with nine pictures 1 to 8, and picture 0 is never used. The colour
// must reach every direct child, both as index and as sprite.
TEST_F(PieceColouringTest, PlainGivesTheWholePieceOneColourFromOneDraw) {
  struct Case {
    int decrease;  // ignored by the plain variant
    int draw;
    bool accepted;
  };
  // The case with decrease 4 and draw 8 shows that the plain variant ignores the decrease: if it
  // counted, the highest colour would be 4 and the 8 would be refused.
  const Case cases[] = {{0, 1, true}, {0, 8, true}, {4, 8, true}, {0, 9, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "decrease " << c.decrease << ", draw " << c.draw);
    setFlags(*engine, {.classic = true});
    random.queue(c.draw);
    random.queue(1);  // left over: the colouring draws once
    const int last = game::ColourPieceMinos(piece, pool, c.decrease, random);
    // Two values were queued and one must remain. A draw per mino would have emptied the queue.
    EXPECT_EQ(random.queued(), 1u);
    // Takes the left-over value so that it can't become the colour of the next case.
    random.range(1, 1);
    EXPECT_EQ(random.takeError().has_value(), !c.accepted);
    // After a refused draw the colour is not the queued one, but the checks below still require a
    // usable colour from 1 to 8 on the whole piece.
    if (c.accepted) {
      EXPECT_EQ(last, c.draw);
    }
    EXPECT_GE(last, 1);
    EXPECT_LE(last, 8);
    for (engine::GameObject* mino : piece.children()) {
      EXPECT_EQ(mino->getComponent<game::BrickInvMino>()->minoIndex, last);
      EXPECT_EQ(mino->getComponent<engine::SpriteRenderer>()->sprite, pool[last]);
    }
    EXPECT_EQ(grandchild->getComponent<game::BrickInvMino>()->minoIndex, 0);
  }
}

// Here the decrease counts: the highest colour is L - 1 - decrease, so 9 - 1 - 4 = 4. Each mino
// has its own draw, and the return value is the index given to the last one.
TEST_F(PieceColouringTest, Match3DrawsEachMinoFromTheShortenedPool) {
  setFlags(*engine, {.b8 = true, .match3 = true, .classic = true});
  // Includes both ends of the range, 1 and 4, and ends with 3 so that the returned index differs
  // from the first and from the highest.
  for (int v : {1, 4, 2, 3}) random.queue(v);
  random.queue(1);  // left over: one draw per mino
  EXPECT_EQ(game::ColourPieceMinos(piece, pool, 4, random), 3);
  EXPECT_EQ(random.queued(), 1u);
  random.range(1, 1);
  EXPECT_EQ(random.takeError(), std::nullopt);
  EXPECT_EQ(indices(), (std::vector<int>{1, 4, 2, 3}));
  for (engine::GameObject* mino : piece.children())
    EXPECT_EQ(mino->getComponent<engine::SpriteRenderer>()->sprite,
              pool[mino->getComponent<game::BrickInvMino>()->minoIndex]);
  EXPECT_EQ(grandchild->getComponent<game::BrickInvMino>()->minoIndex, 0);

  // With L = 9 and four colours left out, 5 lies outside the range.
  random.queue(5);
  // Only the first mino meets the queued 5; the other three draws have nothing queued. One refused
  // draw is enough to leave an error.
  game::ColourPieceMinos(piece, pool, 4, random);
  EXPECT_NE(random.takeError(), std::nullopt);
}

// Complements the queued draws with the generator's own numbers: no colour may fall outside the
// range, and each colour inside it must turn up at some point.
TEST_F(PieceColouringTest, SeededDrawsStayInsideEachVariantsColours) {
  struct Case {
    bool match3;
    int highest;
  };
  for (const Case& c : {Case{false, 8}, Case{true, 4}}) {
    setFlags(*engine, {.b10 = true, .match3 = c.match3, .easy = true});
    // Nine slots, so a colour index can be used directly as the subscript; slot 0 is never set.
    std::vector<bool> seen(9, false);
    // Plain makes one draw a round, so 100 draws over eight colours; with even draws a given
    // colour is missed about 1.6 times in a million. Match3 makes 400 draws over four.
    for (int round = 0; round < 100; ++round) {
      game::ColourPieceMinos(piece, pool, 4, random);
      for (int index : indices()) {
        // These have to stop the test, because the index is used as a subscript right after.
        ASSERT_GE(index, 1);
        ASSERT_LE(index, c.highest);
        seen[index] = true;
      }
      // In the plain variant all four minos must equal the first one. Match3 may mix colours, so
      // nothing is asked of it here.
      if (!c.match3) {
        EXPECT_EQ(indices(), std::vector<int>(kMinos, indices().front()));
      }
    }
    // Starts at 1, since picture 0 belongs to neither variant's range.
    for (int index = 1; index <= c.highest; ++index) EXPECT_TRUE(seen[index]) << "colour " << index;
  }
}

}  // namespace
