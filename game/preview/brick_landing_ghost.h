// Where the brick piece in play would settle if it were pushed straight up, drawn as a faint
// outline of its cells in its own colours. It follows every move and turn: it is worked out
// again each frame after the piece has taken its input, by the piece's own fit test, so it
// settles exactly where pushing up would stop. Its outline cells are a pool of its own objects;
// nothing of the game is changed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"

namespace game {

class BrickInvInGame;

class BrickLandingGhost : public engine::Component {
 public:
  engine::Sprite outline;  // one cell's outline, white, tinted by the cell's colour

  void awake() override;
  void start() override;

  // The world points of the cells the piece in play would settle on; empty when no piece is
  // in play (before the first, between landing and the next, after the game).
  std::vector<engine::Vec2> LandingPoints() const;

 private:
  engine::Task follow();
  void refresh();

  engine::Ref<BrickInvInGame> brickInvInGame_;
  std::vector<engine::ObjectRef> marks_;
};

}  // namespace game
