// The half-cell shift that centres a tray piece on its slot, by piece name and turn.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace game {

// The shift (dx, dy) of a tray piece with this name at this world rotation, d being half the
// tray scale. The turn is the first of 0 (or 360), 90, 180, 270 degrees that the rotation
// matches; a piece without a shift, or a rotation matching no quarter turn, gets (0, 0).
engine::Vec2 TrayShift(const std::string& pieceName, float worldRotationDegrees, float d);

}  // namespace game
