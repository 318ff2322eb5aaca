// The deal tables of both games and the choice of the next piece from them.
//
// A table lists, for each value v from 1 to N of one random draw, the piece it deals. The
// block game picks its table by variant, difficulty and (Match3 only) board; the brick game
// by difficulty alone. The mode flags of the engine's run state are read afresh at every call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace game {

// Every piece template's resource key is this prefix followed by the piece name.
inline constexpr std::string_view kPieceKeyPrefix = "prefab/BL_Tetromino/";

struct DealTable {
  std::string_view name;                // e.g. "block Match3 Easy 10x10", "brick Hard"
  std::vector<std::string_view> pieces;  // pieces[v - 1] is dealt for the value v; N = size
};

// The block game's table for the current flags, or nullptr when they select none.
const DealTable* SelectedBlockTable(engine::Engine& engine);
// The brick game's table for the current difficulty flags, or nullptr when none is set.
const DealTable* SelectedBrickTable(engine::Engine& engine);

// Whether a block table (`block`) or a brick table deals a piece of this name.
bool IsDealtPiece(std::string_view name, bool block);

// The key of the block game's next piece (one draw from 1 to N of the engine's random source),
// or "" without a draw when the flags select no table.
std::string ChooseBlockPieceKey(engine::Engine& engine);
// The key of the brick game's next piece (one draw from 1 to N of the engine's random source),
// or "" without a draw when no difficulty flag is set.
std::string ChooseBrickPieceKey(engine::Engine& engine);

}  // namespace game
