// The colour-blind aid: while it is on, every cell of a colour index carries that colour's
// symbol (sprites/symbol_<n>.png for the picture sprites/cell_<n>.png), so that colours can be
// told apart by shape. The symbol is a child picture of the cell, so it moves, rises, scales
// and goes with it. On the small cells of the tray and the next piece it takes a larger share
// of its cell, so that it still reads at 12 pixels on a small screen; it follows its cell from
// one size to the other (a piece dragged out of the tray, the next piece coming in).
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

struct CellSymbols {
  // The name of the symbol's child object under its cell.
  static constexpr const char* kChildName = "colour_symbol";
};

// The share of its cell a symbol takes, by the cell's height on screen in pixels: half of a
// big cell, more of a small one (the tray's, the next piece's on a small screen), so that its
// face stands at least 12 pixels high where the cell leaves room for that.
float SymbolShareOfCell(float cellPixels);

// A symbol's picture, which keeps its size to its cell's scale every frame.
class SymbolPicture final : public engine::SpriteRenderer {
 public:
  void update() override;
};

// Gives the cell colour index `index`: its BrickInvMino::minoIndex (when it has one), its
// picture (pool at that index, when the pool has it) and, while the Symbols switch is on (the
// run state's symbolsShown), that picture's symbol in front of it. A cell painted again drops a
// symbol it no longer should carry.
void PaintCell(engine::GameObject& cell, const std::vector<engine::Sprite>& pool, int index);

}  // namespace game
