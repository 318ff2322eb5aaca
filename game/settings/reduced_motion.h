// The player's "Reduced motion" choice: whether the game should keep its movement on screen to
// what play needs. Stored only, off until switched on; what it calms is read from here, from
// the store again only after the store was written (it is asked every frame).
#pragma once

#include "engine/engine.h"

namespace game {

bool ReducedMotion(engine::Engine& engine);
void SetReducedMotion(engine::Engine& engine, bool on);

}  // namespace game
