// Where a dragged tray piece lands: the one account of a release that both the release itself
// and the landing preview read, so that what the preview shows is what the release does.
//
// A release first tests each mino on its own rounded cell (BlockInGame::CheckIsValidPosition);
// when they all pass, the piece snaps to the rounded position and each mino is rounded again,
// and a mino whose snapped cell is off the board or already taken leaves no board cell.
#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace game {

class BlockInGame;

// Depth of a piece snapped onto the board.
inline constexpr float kPlacedPieceDepth = 0.5f;

struct BoardCell {
  int x = 0, y = 0;
  friend bool operator==(BoardCell, BoardCell) = default;
};

struct LandingCell {
  BoardCell cell;
  engine::GameObject* mino = nullptr;  // the piece's mino that becomes the board cell there
};

// The piece's world position after the snap: x and y rounded (halves to even), placed depth.
engine::Vec3 SnappedPosition(const engine::GameObject& piece);

// For a piece that stands at its snap: in child order, each mino whose cell is on the board,
// empty, and not taken by an earlier mino. These are the board cells the placement writes.
std::vector<LandingCell> CellsTakenAtSnap(const BlockInGame& game, const engine::GameObject& piece);

// The board cells a release where the piece stands now would write; none when it would not
// fit. The piece is tried at its snap and put back exactly where it was.
std::vector<LandingCell> PlanLanding(const BlockInGame& game, engine::GameObject& piece);

// The board cells that a release with this landing would clear, as the release's own scans
// find them: every full row and column (plain variant) or every side-connected group of three
// or more cells of one colour (Match3), on the board with the landing's cells in it. Each cell
// once, row by row from the bottom. The board and the piece are tried with the landing and left
// as they were.
std::vector<BoardCell> CellsClearedBy(BlockInGame& game, engine::GameObject& piece,
                                        const std::vector<LandingCell>& landing);

}  // namespace game
