/*
 * Keeps the cells as one vector per column; at and empty test the bounds before indexing.
 */
#include "game/board/board.h"

namespace game {

Board::Board(int width, int height)
    : width_(width), height_(height), columns_(static_cast<size_t>(width), Column(static_cast<size_t>(height))) {}

engine::Vec2 Board::Round(engine::Vec2 pos) {
  return {float(engine::roundToInt(pos.x)), float(engine::roundToInt(pos.y))};
}

// Meant for a rounded position: on a board 10 wide, x = 9.6 passes here yet rounds to column 10.
bool Board::inside(engine::Vec2 pos) const {
  return pos.x >= 0 && pos.x < float(width_) && pos.y >= 0 && pos.y < float(height_);
}

engine::GameObject* Board::at(int x, int y) const {
  return onBoard(x, y) ? columns_[static_cast<size_t>(x)][static_cast<size_t>(y)].get() : nullptr;
}

bool Board::empty(int x, int y) const {
  return onBoard(x, y) && !columns_[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

}  // namespace game
