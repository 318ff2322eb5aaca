/*
 * Turns the run state's mode flags into one deal table, and one random draw into a piece's
 * resource key. The two choosers count the deal, select a table from the flags and pass it to
 * dealFrom with the generator that PieceRandom picks. Tables are found by arithmetic on their
 * position in kTables, so the order of its rows and the three first-row constants have to change
 * together.
 */
#include "game/pieces/deal_tables.h"

#include "game/modes/run_state.h"
#include "game/pieces/deal_random.h"

namespace game {

namespace {

// The piece names, short for the tables below.
constexpr std::string_view J = "Bl_Tet_J", L = "Bl_Tet_L", L3 = "Bl_Tet_L_3", L3big = "Bl_Tet_L_3_big",
                           O = "Bl_Tet_O", O3 = "Bl_Tet_O_3", I1 = "Bl_Tet_I_1", I2 = "Bl_Tet_I_2",
                           I3 = "Bl_Tet_I_3", I4 = "Bl_Tet_I_4", I5 = "Bl_Tet_I_5", Js = "Bl_Tet_J_small",
                           S = "Bl_Tet_S", Z = "Bl_Tet_Z", T = "Bl_Tet_T", X = "Bl_Tet_X",
                           OL = "Bl_Tet_O_L", OJ = "Bl_Tet_O_J", Jbig = "Bl_Tet_J_big", Lbig = "Bl_Tet_L_big",
                           Sbig = "Bl_Tet_S_big", Tbig = "Bl_Tet_T_big", U = "Bl_Tet_U", Zbig = "Bl_Tet_Z_big";

// The fifteen tables: block plain by difficulty (3), block Match3 by difficulty then board (9),
// brick by difficulty (3). The selections below index into this order.
constexpr int kBlockPlainFirst = 0, kBlockMatch3First = 3, kBrickFirst = 12;

// A piece's chance is the number of its entries over the length of its row, so repeating a name
// makes it commoner. In "block Match3 Classic 8x8" I2 stands 6 times among 22 entries and is dealt
// 6 times in 22 on average. Reordering a row keeps the chances but changes what a given seed
// deals.
const std::vector<DealTable> kTables = {
    {"block plain Classic", {J, L, L3, O, O3, I1, I2, I3, I4, I5, Js}},
    {"block plain Easy", {J, L, O, I1, I2, I3, I4, Js, S, Z, T}},
    {"block plain Hard", {J, L, L3big, O, I1, I2, I3, I4, Js, S, Z, T, X}},
    // On the Match3 boards short lines and the small corner own several values each: small
    // pieces make colour groups easier to build.
    {"block Match3 Classic 8x8",
     {J, L, L3, O, I2, I1, I2, I3, I4, I1, I2, Js, Js, Js, I2, Js, I2, I1, I1, Js, I1, I2}},
    {"block Match3 Classic 10x10", {J, L, L3, O, I2, I1, I2, I3, I4, I1, I2, Js, Js, I3, Js, Js, I3}},
    {"block Match3 Classic 12x12", {J, L, L3, O, I2, I1, I2, I3, I4, I1, I2, Js, Js, I3, Js, Js, I2}},
    {"block Match3 Easy 8x8",
     {J, L, O, I1, I2, I3, Js, S, Z, T, I1, I2, Js, I2, Js, I2, I1, I2, I1, I2, Js, Js}},
    {"block Match3 Easy 10x10", {J, L, O, I1, I2, I3, Js, S, Z, T, I1, I2, Js, I3, Js, Js, I3, Js, Js, I2, I3}},
    {"block Match3 Easy 12x12", {J, L, O, I1, I2, I3, Js, S, Z, T, I1, I2, Js, I2, Js, I2}},
    {"block Match3 Hard 8x8", {J,  L,  L3big, O,  I1, I2, I3, Js, S,  Z,  T,  X,  I1, I2, Js,
                               I2, I1, Js,    Js, I1, I1, Js, I2, I1, I1, I2, I1, I1, Js, I2}},
    {"block Match3 Hard 10x10", {J, L, L3big, O, I1, I2, I3, Js, S, Z, T, X, I1, I2, Js, I1, I1, Js, Js, I1, I2}},
    {"block Match3 Hard 12x12",
     {J, L, L3big, O, I1, I2, I3, Js, S, Z, T, X, I1, I2, Js, Js, I2, I1, Js, Js, I1, I2}},
    {"brick Classic", {J, L, L3, O, O3, I1, I2, I3, I4, Js}},
    {"brick Easy", {J, L, I4, O, S, T, Z, I1, I2, I3, Js, OL, OJ, L3}},
    {"brick Hard", {I2, I4, Jbig, Js, Lbig, Sbig, Tbig, U, X, Zbig, J, L, O, S, T, Z, I1, I3}},
};

// 0, 1, 2 for the first of Classic, Easy, Hard that is set; -1 when none is.
int firstDifficulty(const RunState& run) {
  // The order of the tests settles overlapping flags: with Classic and Hard both set, the answer
  // is 0.
  if (run.Global_Classic_Bool) return 0;
  if (run.Global_Easy_Bool) return 1;
  if (run.Global_Hard_Bool) return 2;
  return -1;
}

std::string dealFrom(const DealTable* table, engine::Random& random) {
  // Leaving before the draw keeps the generator's sequence where it was when no table is selected.
  if (!table) return "";
  const int value = random.range(1, static_cast<int>(table->pieces.size()));
  // Draws count from 1 and the vector from 0: in "brick Classic", with 10 entries, a draw of 10
  // reads pieces[9] and gives "prefab/BL_Tetromino/Bl_Tet_J_small".
  return std::string(kPieceKeyPrefix) + std::string(table->pieces[value - 1]);
}

}  // namespace

bool IsDealtPiece(std::string_view name, bool block) {
  // The range is half open: block tables are rows 0 to 11, brick tables row 12 to the end. Names
  // are compared whole, so the caller passes the bare piece name without the key prefix or a
  // "(Clone)" ending.
  const int first = block ? kBlockPlainFirst : kBrickFirst;
  const int end = block ? kBrickFirst : static_cast<int>(kTables.size());
  for (int t = first; t < end; ++t)
    for (std::string_view piece : kTables[t].pieces)
      if (piece == name) return true;
  return false;
}

const DealTable* SelectedBlockTable(engine::Engine& engine) {
  const RunState& run = runState(engine);
  if (!run.Global_Match3_Bool) {
    const int difficulty = firstDifficulty(run);
    // The pointer leads into the constant kTables, so callers may keep it but do not own it.
    return difficulty < 0 ? nullptr : &kTables[kBlockPlainFirst + difficulty];
  }
  // The first (difficulty, board) pair whose flags both hold, difficulty-major.
  const bool difficulties[] = {run.Global_Classic_Bool, run.Global_Easy_Bool,
                               run.Global_Hard_Bool};
  const bool boards[] = {run.Global_Block_8_8_Game_Bool, run.Global_Block_10_10_Game_Bool,
                         run.Global_Block_12_12_Game_Bool};
  // Each difficulty owns three neighbouring rows, one per board: Hard (2) on 10x10 (1) gives 3 + 3
  // * 2 + 1 = 10, the row "block Match3 Hard 10x10". With no board flag set, no pair holds and the
  // result is null even when a difficulty is set.
  for (int d = 0; d < 3; ++d)
    for (int b = 0; b < 3; ++b)
      if (difficulties[d] && boards[b]) return &kTables[kBlockMatch3First + 3 * d + b];
  return nullptr;
}

const DealTable* SelectedBrickTable(engine::Engine& engine) {
  const int difficulty = firstDifficulty(runState(engine));
  // Match3 plays no part here: Hard gives 12 + 2 = 14, the last row.
  return difficulty < 0 ? nullptr : &kTables[kBrickFirst + difficulty];
}

std::string ChooseBlockPieceKey(engine::Engine& engine) {
  CountDailyDeal(engine);
  return dealFrom(SelectedBlockTable(engine), PieceRandom(engine));
}

std::string ChooseBrickPieceKey(engine::Engine& engine) {
  CountDailyDeal(engine);
  return dealFrom(SelectedBrickTable(engine), PieceRandom(engine));
}

}  // namespace game
