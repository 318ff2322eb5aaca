// Whether the game keeps its decoration still: the player's "Reduced motion" switch, or the
// system asking apps for less motion (a browser's prefers-reduced-motion). It changes only what
// is drawn; every rule's timing stays as it is.
#pragma once

#include "engine/engine.h"

namespace game {

bool MotionReduced(engine::Engine& engine);

}  // namespace game
