// One square cell of a piece or a board: its colour index into the scene's minoSpritePool
// (pictures) and ParticleColors (effect colours). Two cells have the same colour exactly when
// their indices are equal; index 0 is never dealt.
#pragma once

#include "engine/core/component.h"

namespace game {

class BrickInvMino : public engine::Component {
 public:
  int minoIndex = 0;
};

}  // namespace game
