// Where the tray pieces fit on the board: the counting behind the moves check.
//
// The check tries every tray piece, at scale 1 in the turn it has, at every cell of the board.
// Rather than moving the piece there and reading its minos' world positions, it works those
// positions out to the last bit as the transforms would (a mino's offset, turned and scaled by
// the tray's and the piece's transforms, plus the piece's world position, summed in the same
// order) and rounds them to cells of a snapshot of the board.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/block/board_snapshot.h"

namespace game {

class PiecePlaces {
 public:
  // For pieces that are children of the tray whose local-to-world transform is `trayToWorld`.
  PiecePlaces(const BoardSnapshot& board, const engine::Affine2& trayToWorld);
  // The cells of the board at which the piece, set there, would have every mino on an empty
  // cell of the board.
  int count(const engine::GameObject& piece) const;

 private:
  // Where a piece set at one cell of the board stands in the world.
  struct Stand {
    engine::Vec2 world;
    bool whole;  // both coordinates are whole numbers, those of x and y
    int x, y;
  };

  const BoardSnapshot& board_;
  engine::Affine2 trayToWorld_;
  std::vector<Stand> stands_;  // by cell of the board: rows from the bottom, each from the left
};

}  // namespace game
