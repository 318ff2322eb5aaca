// A 2D box on an object that the pointer can act on (press, drag, release, click, enter,
// leave). The box turns and scales with its object.
#pragma once

#include "engine/core/component.h"

namespace engine {

class HitArea : public Component {
 public:
  Vec2 size{1, 1};  // local units
  Vec2 offset;      // centre, local units

  // Whether the world point lies inside the box.
  bool contains(Vec2 world) const;
};

// The shown, enabled hit area under a world point that is nearest the viewer (smallest world
// z); among equals the one made last. nullptr when there is none.
HitArea* pickHitArea(const World& world, Vec2 point);

}  // namespace engine
