// The board of either game: `width` columns by `height` rows, each cell holding a reference to
// the cell object there, null where the cell is empty, indexed [x, y]. Cell (x, y) is centred on
// the world point (x, y), one cell a world unit, and a position is turned into a cell by Round.
// Each game's controller owns one (its `grid`) and makes it afresh, empty, at every set-up.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class Board {
 public:
  using Column = std::vector<engine::ObjectRef>;

  Board() = default;  // no cells: the board before the game's set-up
  Board(int width, int height);  // every cell empty

  int width() const { return width_; }
  int height() const { return height_; }

  // grid[x][y]: the entry of cell (x, y), which the caller knows to lie on the board.
  Column& operator[](size_t x) { return columns_[x]; }
  const Column& operator[](size_t x) const { return columns_[x]; }

  // Each coordinate to the nearest integer, an exact half to the even one.
  static engine::Vec2 Round(engine::Vec2 pos);
  // Whether 0 <= x < width and 0 <= y < height.
  bool inside(engine::Vec2 pos) const;
  // The cell object at (x, y), or null: off the board, or where the cell is empty.
  engine::GameObject* at(int x, int y) const;
  // False off the board (outside counts as occupied); on it, whether the cell is empty.
  bool empty(int x, int y) const;

  friend bool operator==(const Board&, const Board&) = default;

 private:
  bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0, height_ = 0;
  std::vector<Column> columns_;  // by x, each by y
};

}  // namespace game
