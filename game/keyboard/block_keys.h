// The block game by keys: 1, 2 and 3 pick the tray's pieces from the left, Tab the next one; the
// arrows move the picked piece over the board a cell at a time, its landing preview following;
// Enter or Space drops it, exactly as a drag let go there (where it does not fit it goes back,
// as such a release does); Escape puts it back. It acts only while the tray is in front (no
// question or pause menu over it) and no finger is down; a press while a piece is picked puts
// the piece back first, so the pointer always finds the tray as it left it.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace game {

class BlockInGame;
class BlockTetromino;

class BlockKeys : public engine::Component {
 public:
  void start() override;
  void update() override;

  // Whether the keys play the block game now and take `key` from the menus' focus and the back key.
  bool Holds(engine::Key key) const;
  // The piece picked by keys, or null.
  BlockTetromino* Picked() const { return picked_.get(); }

 private:
  // The tray's pieces that can be picked now, left to right; null where a slot is empty.
  std::array<BlockTetromino*, 3> pickable() const;
  bool trayInFront() const;
  void pick(BlockTetromino& piece);
  void putBack();
  // Moves the picked piece by whole cells, where every one of its cells stays on the board;
  // true when it moved (a move of 0, 0 tests where it stands).
  bool move(int dx, int dy);
  // Where a piece is first held: over the middle of the board.
  engine::Vec2 startCell() const;

  engine::Ref<BlockInGame> game_;
  engine::Ref<BlockTetromino> picked_;
  engine::Vec2 at_;                       // the point the picked piece stands on
  std::optional<engine::Vec2> lastCell_;  // where a picked piece last stood
};

}  // namespace game
