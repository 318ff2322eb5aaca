/*
 * Works out what a release would write and clear by trying it on the live board and then undoing
 * it. PlanLanding tests the fit, moves the piece to its snap, gathers the cells and moves it back.
 * CellsClearedBy takes that list, enters it in the grid through TrialLanding and runs the game's
 * own line or colour scans. The piece must not move between the two calls, as the trial works out
 * the snap again.
 */
#include "game/block/landing.h"

#include <algorithm>

#include "game/block/block_in_game.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

// For the span of one scan: the piece at its snap and its landing minos entered in the board,
// as the release will leave them; both put back as they were when the scan is over.
class TrialLanding {
 public:
  TrialLanding(BlockInGame& game, engine::GameObject& piece, const std::vector<LandingCell>& landing)
      : game_(game), piece_(piece), landing_(landing), saved_(piece.localPosition()) {
    // The minos must stand at the snap because the colour groups are read back by world position,
    // not by grid entry.
    piece.setPosition(SnappedPosition(piece));
    for (const LandingCell& c : landing) entry(c.cell) = c.mino->ref();
  }
  ~TrialLanding() {
    // Emptied instead of restored: CellsTakenAtSnap lists just cells that were empty, so the
    // landing must come from there.
    for (const LandingCell& c : landing_) entry(c.cell) = {};
    piece_.setLocalPosition(saved_);
  }
  TrialLanding(const TrialLanding&) = delete;
  TrialLanding& operator=(const TrialLanding&) = delete;

 private:
  engine::ObjectRef& entry(BoardCell c) { return game_.grid[size_t(c.x)][size_t(c.y)]; }

  BlockInGame& game_;
  engine::GameObject& piece_;
  const std::vector<LandingCell>& landing_;
  engine::Vec3 saved_;
};

BoardCell cellOf(const engine::GameObject& object) {
  engine::Vec2 c = BlockInGame::Round(object.position().xy());
  return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

// Full rows and columns of the board as it stands.
std::vector<BoardCell> fullLineCells(const BlockInGame& game) {
  std::vector<BoardCell> cells;
  for (int y = 0; y < game.gridHeight(); ++y)
    if (game.RowComplete(y))
      for (int x = 0; x < game.gridWidth(); ++x) cells.push_back({x, y});
  for (int x = 0; x < game.gridWidth(); ++x)
    if (game.ColumnComplete(x))
      for (int y = 0; y < game.gridHeight(); ++y) cells.push_back({x, y});
  return cells;
}

// Groups of three or more of the board as it stands, as the Match3 release finds them.
std::vector<BoardCell> colourGroupCells(const BlockInGame& game) {
  std::vector<BoardCell> cells;
  const BlockInGame::ColourGroups groups = game.CellsInColourGroups();
  for (const engine::ObjectRef& r : groups.cells) cells.push_back(cellOf(*r));
  return cells;
}

}  // namespace

engine::Vec3 SnappedPosition(const engine::GameObject& piece) {
  engine::Vec2 snapped = BlockInGame::Round(piece.position().xy());
  return {snapped.x, snapped.y, kPlacedPieceDepth};
}

std::vector<LandingCell> CellsTakenAtSnap(const BlockInGame& game, const engine::GameObject& piece) {
  std::vector<LandingCell> taken;
  for (engine::GameObject* mino : piece.children()) {
    const BoardCell cell = cellOf(*mino);
    const engine::Vec2 at{float(cell.x), float(cell.y)};
    if (!game.CheckIsInsideGrid(at) || game.GetTransformAtGridPosition(at)) continue;
    // Minos that passed on separate cells can meet after the snap. With the piece at x 2.3 and
    // minos 0.5 to either side, 1.8 and 2.8 round to 2 and 3; snapped to 2, they stand at 1.5 and
    // 2.5, which both round to 2. The earlier child keeps the cell.
    if (std::any_of(taken.begin(), taken.end(), [cell](const LandingCell& t) { return t.cell == cell; })) continue;
    taken.push_back({cell, mino});
  }
  return taken;
}

std::vector<LandingCell> PlanLanding(const BlockInGame& game, engine::GameObject& piece) {
  if (!game.CheckIsValidPosition(piece)) return {};
  const engine::Vec3 saved = piece.localPosition();
  piece.setPosition(SnappedPosition(piece));
  std::vector<LandingCell> cells = CellsTakenAtSnap(game, piece);
  piece.setLocalPosition(saved);
  return cells;
}

std::vector<BoardCell> CellsClearedBy(BlockInGame& game, engine::GameObject& piece,
                                      const std::vector<LandingCell>& landing) {
  // With nothing landing there is no scan, so lines already full are not reported.
  if (landing.empty()) return {};
  std::vector<BoardCell> cells;
  {
    // The inner scope ends the trial as soon as the scan has its cells, before they are sorted.
    TrialLanding trial(game, piece, landing);
    cells = runState(game.engine()).Global_Match3_Bool ? colourGroupCells(game) : fullLineCells(game);
  }
  std::sort(cells.begin(), cells.end(), [](BoardCell a, BoardCell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  // A full row crossing a full column lists the shared cell twice; sorting has put the two side by
  // side, as unique needs. On a 10 by 10 board, 20 entries become 19.
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

}  // namespace game
