// How far the transforms of the objects of a scene or template file may reach: a hundred times
// what any of the game's own files uses (a position of 840 units, a scale of 72, a half turn),
// far past any screen, yet with room for the sums and products of a hierarchy to stay finite.
// A file past them is damaged: its object would be drawn as a slab over the screen or lost at
// infinity.
#pragma once

namespace engine {

inline constexpr double kFarthestPosition = 100'000;  // world units from the origin, on each axis
inline constexpr double kLargestScale = 10'000;       // on each axis, either sign
inline constexpr double kLargestRotation = 36'000;    // degrees, either way: a hundred turns

}  // namespace engine
