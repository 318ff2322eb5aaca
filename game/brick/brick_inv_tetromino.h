// The brick game's drive of a piece. The templates carry it disabled; the block game never
// enables it. Its two switches are values of each template.
#pragma once

#include "engine/core/component.h"

namespace game {

class BrickInvTetromino : public engine::Component {
 public:
  bool allowRotation = true;   // the piece may turn at all
  bool limitRotation = false;  // the piece only turns between two positions
};

}  // namespace game
