#include "game/block/board_snapshot.h"

#include "engine/core/math.h"
#include "game/board/brick_inv_mino.h"

namespace game {

namespace {

BoardSnapshot snapshot(const Board& grid, bool coloured) {
  const int width = grid.width(), height = grid.height();
  BoardSnapshot board;
  board.width = width;
  board.height = height;
  board.cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // The board cells share one parent: its transform is worked out once, not once a cell.
  const engine::GameObject* parent = nullptr;
  engine::Affine2 parentToWorld;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      engine::GameObject* object = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
      if (!object) continue;
      BoardSnapshot::Cell& cell = board.cells[static_cast<size_t>(board.index(x, y))];
      cell.object = object;
      if (!coloured) continue;
      if (const auto* mino = object->getComponent<BrickInvMino>()) cell.colour = mino->minoIndex;
      // The cell its world position rounds to, normally its own entry: the Match3 scan looks
      // for its neighbours around it. The world position as the cell's transform gives it.
      if (const engine::GameObject* own = object->parent(); own != parent) {
        parent = own;
        parentToWorld = own ? own->localToWorld() : engine::Affine2{};
      }
      const engine::Vec2 local = object->localPosition().xy();
      const engine::Vec2 at = parent ? parentToWorld.apply(local) : local;
      cell.placeX = engine::roundToInt(at.x);
      cell.placeY = engine::roundToInt(at.y);
    }
  return board;
}

}  // namespace

BoardSnapshot BoardSnapshot::Filled(const Board& grid) { return snapshot(grid, false); }

BoardSnapshot BoardSnapshot::Coloured(const Board& grid) { return snapshot(grid, true); }

}  // namespace game
