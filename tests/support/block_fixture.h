// A block-puzzle game under test: its engine with the real assets, the scene's controller, and
// the few moves the tests make on it (choosing a deal, filling cells, dropping a tray piece,
// watching removals).
#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/board/board.h"

namespace testing_support {

struct Cell {
  int x = 0, y = 0;
  friend bool operator==(Cell, Cell) = default;
};
std::ostream& operator<<(std::ostream& out, Cell cell);
// The board's entry of a cell that a test names, of either game; a cell off the board is the
// test's own mistake and throws.
engine::ObjectRef& entryOf(game::Board& board, Cell cell);

// The colours a plain deal can give (the scenes' pool has 9 pictures; index 0 is never dealt).
inline constexpr int kPlainColours = 8;

class BlockGame {
 public:
  // A fresh engine (flags and sound switch as at app start); the scene is loaded by load().
  BlockGame();

  // Sets the board flag of `scene` and Classic, as the scene's own set-up will, so that deal
  // values can be looked up before the load. Call before dealValue() and queueDeal().
  void prepare(const std::string& scene = "Block_8_8");
  // The draw value that deals `piece` from the table the current flags select.
  int dealValue(std::string_view piece) const;
  // Queues one deal: three quarter turns, three pieces by name, then the colour draws (one per
  // piece in the plain variant, one per mino in Match3).
  void queueDeal(std::array<int, 3> turns, std::array<std::string_view, 3> pieces,
                 const std::vector<int>& colours);
  // Loads the scene and runs `frames` frames: the first deals the tray, the second starts its
  // pieces and runs the first moves check.
  void load(const std::string& scene = "Block_8_8", int frames = 2);
  void frames(int n);

  // A board cell of a colour at (x, y), entered in the board as a placement would.
  engine::GameObject& fill(Cell cell, int colour = 1);
  // A board cell under the board's group at any position, not entered in the board.
  engine::GameObject& looseCell(engine::Vec2 at);
  bool filled(Cell cell) const;
  std::vector<Cell> filledCells() const;

  // The piece dealt into slot 0, 1 or 2 by the latest deal (null once placed).
  engine::GameObject* slot(int index) const;
  // The same, for a piece that must be there (throws when it is not).
  engine::GameObject& piece(int index) const;
  game::BlockTetromino& dragOf(engine::GameObject& piece) const;
  // Press, drag and release through the piece's handlers, between frames: the piece is lifted,
  // then dragged so that its position is exactly `target`, then released.
  void drop(engine::GameObject& piece, engine::Vec2 target);
  // The same in two halves: the press and the drag to `target`, then the release there.
  void drag(engine::GameObject& piece, engine::Vec2 target);
  void release(engine::GameObject& piece);
  // The same through the engine's pointer, one frame each for the press, the drag and the
  // release; returns after the release's frame.
  void dropWithPointer(engine::GameObject& piece, engine::Vec2 target);
  // Press and release on the piece within one frame, without moving.
  void tapWithPointer(engine::GameObject& piece);

  // The cells of the removal effects still on screen, oldest first.
  std::vector<Cell> removalEffects() const;
  // The names of the clips played since the last call.
  std::vector<std::string> sounds();

  std::unique_ptr<engine::Engine> engine;
  game::BlockInGame* game = nullptr;
};

}  // namespace testing_support
