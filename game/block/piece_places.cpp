#include "game/block/piece_places.h"

#include <algorithm>

namespace game {

namespace {

// A float that holds a whole number, small enough to sum with others exactly.
bool isWhole(float value) { return value > -1e6f && value < 1e6f && value == float(int(value)); }

// A piece as it is tried: where each mino lies from the piece's world position.
struct TriedPiece {
  std::vector<engine::Vec2> offsets;  // by mino, turned and scaled by the tray's and the piece's transforms
  // In play every offset is a whole number of cells, whose sum with a whole position needs no
  // rounding: then the piece lies on the board when its minos' bounding box does, and each
  // mino's cell is a fixed step from the piece's cell.
  bool whole = true;
  std::vector<int> steps;                        // by mino, in cell indices of the board
  int left = 0, right = 0, bottom = 0, top = 0;  // the bounding box, in cells from the piece's
};

TriedPiece tryPiece(const engine::GameObject& piece, const engine::Affine2& trayToWorld, const BoardSnapshot& board) {
  const engine::Affine2 turn = trayToWorld * engine::Affine2::fromTRS({0, 0}, piece.localRotation(), {1, 1});
  TriedPiece tried;
  tried.offsets.reserve(piece.childCount());
  tried.steps.reserve(piece.childCount());
  for (size_t i = 0; i < piece.childCount(); ++i) {
    const engine::GameObject* mino = piece.child(i);
    if (!mino) continue;
    const engine::Vec2 local = mino->localPosition().xy();
    const engine::Vec2 offset{turn.a * local.x + turn.b * local.y, turn.c * local.x + turn.d * local.y};
    tried.offsets.push_back(offset);
    tried.whole = tried.whole && isWhole(offset.x) && isWhole(offset.y);
    if (!tried.whole) continue;
    const int x = int(offset.x), y = int(offset.y);
    const bool first = tried.steps.empty();
    tried.left = first ? x : std::min(tried.left, x);
    tried.right = first ? x : std::max(tried.right, x);
    tried.bottom = first ? y : std::min(tried.bottom, y);
    tried.top = first ? y : std::max(tried.top, y);
    tried.steps.push_back(board.index(x, y));
  }
  return tried;
}

// Whether every mino, its offset added to the piece's world position and rounded, lies on an
// empty cell of the board.
bool fitsRounded(const TriedPiece& piece, engine::Vec2 world, const BoardSnapshot& board) {
  for (engine::Vec2 offset : piece.offsets)
    if (board.blocked(engine::roundToInt(offset.x + world.x), engine::roundToInt(offset.y + world.y))) return false;
  return true;
}

// The same for whole offsets from the whole cell (x, y).
bool fitsWhole(const TriedPiece& piece, int x, int y, const BoardSnapshot& board) {
  if (piece.steps.empty()) return true;
  if (x + piece.left < 0 || x + piece.right >= board.width || y + piece.bottom < 0 || y + piece.top >= board.height)
    return false;
  const int at = board.index(x, y);  // off the board itself when the piece's cell lies outside its minos
  for (int step : piece.steps)
    if (board.cells[static_cast<size_t>(at + step)].object) return false;
  return true;
}

}  // namespace

PiecePlaces::PiecePlaces(const BoardSnapshot& board, const engine::Affine2& trayToWorld)
    : board_(board), trayToWorld_(trayToWorld) {
  // Set at (x, y), the piece takes the position in the tray that the tray's inverse gives, and
  // stands where the tray's transform takes that back to.
  const engine::Affine2 worldToTray = trayToWorld.inverse();
  stands_.reserve(static_cast<size_t>(board.width) * static_cast<size_t>(board.height));
  for (int y = 0; y < board.height; ++y)
    for (int x = 0; x < board.width; ++x) {
      const engine::Vec2 world = trayToWorld.apply(worldToTray.apply({float(x), float(y)}));
      const bool whole = isWhole(world.x) && isWhole(world.y);
      stands_.push_back({world, whole, whole ? int(world.x) : 0, whole ? int(world.y) : 0});
    }
}

int PiecePlaces::count(const engine::GameObject& piece) const {
  const TriedPiece tried = tryPiece(piece, trayToWorld_, board_);
  int places = 0;
  for (const Stand& stand : stands_) {
    const bool fits = tried.whole && stand.whole ? fitsWhole(tried, stand.x, stand.y, board_)
                                                 : fitsRounded(tried, stand.world, board_);
    if (fits) places += 1;
  }
  return places;
}

}  // namespace game
