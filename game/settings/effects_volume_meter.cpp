/*
 * Buttons step the effects volume, then have the meter read it again and light its pips.
 */
#include "game/settings/effects_volume_meter.h"

#include "engine/engine.h"
#include "game/sound/effects_volume.h"

namespace game {

void EffectsVolumeMeter::awake() { Show(); }

void EffectsVolumeMeter::Show() {
  // A step of 3 lights pips 0, 1 and 2; empty references are passed over.
  const int step = EffectsVolumeStep(engine());
  for (size_t i = 0; i < litPips.size(); ++i)
    if (litPips[i]) litPips[i]->setActive(int(i) < step);
}

void B_Effects_Volume::onButtonClick() {
  // The object's name gives the direction; another name changes nothing.
  const int change = gameObject().name() == "b_volume_up_gr" ? 1 : gameObject().name() == "b_volume_down_gr" ? -1 : 0;
  SetEffectsVolumeStep(engine(), EffectsVolumeStep(engine()) + change);
  if (meter) meter->Show();
}

}  // namespace game
