// The colour-blind aid: while it is on, every cell of a colour index carries that colour's
// symbol (sprites/symbol_<n>.png for the picture sprites/cell_<n>.png), so that colours can be
// told apart by shape. The symbol is a child picture of the cell, so it moves, rises, scales
// and goes with it.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace game {

struct CellSymbols {
  // The name of the symbol's child object under its cell.
  static constexpr const char* kChildName = "colour_symbol";
};

// Gives the cell colour index `index`: its BrickInvMino::minoIndex (when it has one), its
// picture (pool at that index, when the pool has it) and, while the Symbols switch is on (the
// run state's symbolsShown), that picture's symbol in front of it. A cell painted again drops a
// symbol it no longer should carry.
void PaintCell(engine::GameObject& cell, const std::vector<engine::Sprite>& pool, int index);

}  // namespace game
