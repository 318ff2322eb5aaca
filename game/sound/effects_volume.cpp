/*
 * Keeps the effects volume as a whole step in the settings and turns it into the mixer's gain.
 */
#include "game/sound/effects_volume.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "game/modes/settings_keys.h"

namespace game {

int EffectsVolumeStep(engine::Engine& engine) {
  return std::clamp(engine.settings().getInt(keys::kEffectsVolume, kEffectsVolumeSteps), 0, kEffectsVolumeSteps);
}

void SetEffectsVolumeStep(engine::Engine& engine, int step) {
  engine.settings().setInt(keys::kEffectsVolume, std::clamp(step, 0, kEffectsVolumeSteps));
  ApplyEffectsVolume(engine);
}

void ApplyEffectsVolume(engine::Engine& engine) {
  // The cast keeps this from being a whole-number division: step 3 gives 0.6, not 0.
  engine.mixer().setMasterGain(float(EffectsVolumeStep(engine)) / kEffectsVolumeSteps);
}

}  // namespace game
