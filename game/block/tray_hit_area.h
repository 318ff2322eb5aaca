// A tray piece is taken by pressing anywhere in its slot, not only on its small minos: its hit
// area is made to cover the whole slot, a square as wide as the space between two slots' centres
// less a hairline, so that neighbouring slots never share a point.
#pragma once

#include "engine/core/game_object.h"

namespace game {

// The width of the gap left between two neighbouring slots' areas, world units.
inline constexpr float kTraySlotGap = 0.04f;

// Sets the piece's hit area (when it has one) to the square of side `slotSide` centred on the
// world point `slotCentre`, for the piece as it stands now (placed, turned and scaled).
void CoverTraySlot(engine::GameObject& piece, engine::Vec2 slotCentre, float slotSide);

}  // namespace game
