/*
 * Tests a world point against boxes in each object's local space and picks the frontmost hit.
 */
#include "engine/input/hit_area.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine {

bool HitArea::contains(Vec2 world) const {
  Vec2 local = gameObject().inverseTransformPoint(world) - offset;
  // Edges count as inside: a width of 1 accepts x from -0.5 to 0.5.
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

HitArea* pickHitArea(const World& world, Vec2 point) {
  HitArea* best = nullptr;
  float bestZ = 0;
  for (Component* c : world.componentsOfType<HitArea>()) {
    auto* area = static_cast<HitArea*>(c);
    if (!area->enabled() || !area->gameObject().activeInHierarchy()) continue;
    if (!area->contains(point)) continue;
    float z = area->gameObject().position().z;
    // With <=, the later area in the list wins equal z.
    if (!best || z <= bestZ) {
      best = area;
      bestZ = z;
    }
  }
  return best;
}

}  // namespace engine
