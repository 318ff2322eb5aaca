/*
 * Turns live board and piece objects into nested lists of numbers for the state dump, reading them
 * without changing them. Both functions take a cell's colour from CellColour.
 */
#include "game/automation/board_state.h"

#include <utility>

#include "game/board/brick_inv_mino.h"

namespace game::automation {

engine::DumpValue boardJson(const Board& grid) {
  const int width = grid.width(), height = grid.height();
  engine::DumpValue rows = engine::DumpValue::list();
  // The board is indexed by column first but written by row: the object at grid[2][0] becomes the
  // third entry of the first row.
  for (int y = 0; y < height; ++y) {
    engine::DumpValue row = engine::DumpValue::list();
    for (int x = 0; x < width; ++x) {
      const engine::GameObject* cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
      row.add(cell ? CellColour(*cell) : 0);
    }
    rows.add(std::move(row));
  }
  return engine::DumpValue::record().set("width", width).set("height", height).set("cells", std::move(rows));
}

engine::DumpValue minosJson(const engine::GameObject& piece) {
  engine::DumpValue minos = engine::DumpValue::list();
  for (engine::GameObject* mino : piece.children()) {
    engine::Vec3 at = mino->position();
    minos.add(engine::DumpValue::list().add(at.x).add(at.y).add(CellColour(*mino)));
  }
  return minos;
}

}  // namespace game::automation
