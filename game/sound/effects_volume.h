// The player's effects volume: how loud every sound effect is heard, in steps of a fifth from
// silent to full, full until the player first changes it. It is the mixer's master gain, over
// the effects' own levels, so the game asks for each effect as it always does.
#pragma once

#include "engine/engine.h"

namespace game {

inline constexpr int kEffectsVolumeSteps = 5;  // full volume

// The stored step, 0 (silent) to kEffectsVolumeSteps (full); a stored value out of range reads
// as the nearest step.
int EffectsVolumeStep(engine::Engine& engine);
// Stores the step (clamped to the range) and lets the mixer play at it at once.
void SetEffectsVolumeStep(engine::Engine& engine, int step);
// Lets the mixer play at the stored step (each scene's sound controller does, as it is made).
void ApplyEffectsVolume(engine::Engine& engine);

}  // namespace game
