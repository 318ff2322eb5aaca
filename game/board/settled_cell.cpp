/*
 * Builds one board cell by instantiating, naming and painting it; the grid is not touched here, so
 * until the caller enters the cell there, its place still counts as empty.
 */
#include "game/board/settled_cell.h"

#include "engine/engine.h"
#include "game/pieces/cell_symbols.h"

namespace game {

namespace {
constexpr const char* kCellTemplate = "prefab/BL_Tetromino/block_pole";
constexpr const char* kCellName = "block_pole";
}  // namespace

engine::GameObject& MakeSettledCell(engine::Engine& engine, engine::GameObject* board, engine::Vec3 at,
                                    const std::vector<engine::Sprite>& pool, int colour) {
  engine::GameObject& cell = engine.instantiate(kCellTemplate, board, at, 0.0f);
  cell.setName(kCellName);
  PaintCell(cell, pool, colour);
  return cell;
}

}  // namespace game
