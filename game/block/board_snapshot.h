// The block board as plain numbers, taken from its cells at the start of a check that visits
// the board many times: the moves check (every tray piece at every cell) and the Match3 scan
// (a flood fill from every cell). Reading a number costs far less than resolving a cell's
// object, looking up its colour component and working out its world position each time.
//
// A snapshot is taken anew for every check and used only within the step that took it, so it
// always agrees with the board: cells placed, swept or destroyed since the last check are
// seen as they are now, with no bookkeeping beside the board to keep in step.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/board/board.h"

namespace game {

struct BoardSnapshot {
  struct Cell {
    engine::GameObject* object = nullptr;  // the board cell, null where the board is empty
    int colour = 0;                        // its colour index (Coloured only)
    int placeX = 0, placeY = 0;            // the cell its own world position rounds to (Coloured only)
  };

  int width = 0, height = 0;
  std::vector<Cell> cells;  // cell (x, y) at index(x, y)

  // Which cells are filled: what the moves check needs.
  static BoardSnapshot Filled(const Board& grid);
  // Which cells are filled, with each one's colour and the place its position rounds to: what
  // the Match3 scan needs.
  static BoardSnapshot Coloured(const Board& grid);

  int index(int x, int y) const { return x * height + y; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Whether (x, y) lies on the board and holds a board cell.
  bool filled(int x, int y) const { return inside(x, y) && cells[static_cast<size_t>(index(x, y))].object; }
  // Whether a piece's mino cannot lie at (x, y): off the board, or on a board cell.
  bool blocked(int x, int y) const { return !inside(x, y) || cells[static_cast<size_t>(index(x, y))].object; }
};

}  // namespace game
