#include "game/block/tray_hit_area.h"

#include <cmath>

#include "engine/input/hit_area.h"

namespace game {

void CoverTraySlot(engine::GameObject& piece, engine::Vec2 slotCentre, float slotSide) {
  auto* area = piece.getComponent<engine::HitArea>();
  if (!area) return;
  // The box turns with the piece; a square is the same whichever quarter turn it has.
  const engine::Vec2 scale = piece.lossyScale();
  area->size = {slotSide / std::fabs(scale.x), slotSide / std::fabs(scale.y)};
  area->offset = piece.inverseTransformPoint(slotCentre);
}

}  // namespace game
