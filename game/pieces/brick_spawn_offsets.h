// Where a brick piece enters the board and how it is centred in the preview, by piece name.
// With the templates' origins, every piece enters with its lowest row of minos on row 0, and
// its bounding box sits on the preview group's origin.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace game {

// The world position of a piece entering at the entry cell (sx, sy); nullopt for a name of no
// entry group (the piece keeps its place).
std::optional<engine::Vec3> BrickEntryPosition(const std::string& pieceName, engine::Vec2 entryCell);

// The shift of a preview piece's local position, at the preview's piece scale of 7; (0, 0) for
// a name of no preview group.
engine::Vec2 BrickPreviewShift(const std::string& pieceName);

}  // namespace game
