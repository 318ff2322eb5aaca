// What a dragged tray piece would do if it were let go now, drawn over the board: the cells it
// would take, in a faint form of its own colours, and a light over every cell the placement
// would clear. Where the piece would not fit nothing shows. It reads the release's own account
// of a landing (game/block/landing.h), so it shows exactly what the release then does.
//
// The drawing is a pool of its own objects over the board, made as they are first needed and
// reused; the board's cells and the game's state are never touched.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/block/landing.h"

namespace game {

class BlockInGame;

class BlockLandingPreview : public engine::Component {
 public:
  engine::Sprite highlight;  // drawn, tinted, over each cell that would clear

  void awake() override;
  // Shows where `piece` would land from where it stands now (on the press and every drag).
  void Show(engine::GameObject& piece);
  // Takes the preview away (on the release).
  void Hide();

  // What is shown now: the cells the piece would take, and the cells that would clear.
  const std::vector<BoardCell>& landingCells() const { return landing_; }
  const std::vector<BoardCell>& clearingCells() const { return clearing_; }

 private:
  // The i-th mark of a pool, made the first time it is needed.
  engine::GameObject& mark(std::vector<engine::ObjectRef>& pool, size_t i, const char* name);
  static void hideFrom(std::vector<engine::ObjectRef>& pool, size_t first);

  engine::Ref<BlockInGame> blockInGame_;
  std::vector<engine::ObjectRef> landingMarks_, clearingMarks_;
  std::vector<BoardCell> landing_, clearing_;
};

}  // namespace game
