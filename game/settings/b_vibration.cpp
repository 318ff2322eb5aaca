#include "game/settings/b_vibration.h"

#include "game/haptics/vibration.h"

namespace game {

void B_Vibration::awake() { show(VibrationOn(engine())); }

void B_Vibration::onPointerDown(const engine::PointerEvent&) {
  const bool on = !VibrationOn(engine());
  SetVibrationOn(engine(), on);
  show(on);
}

void B_Vibration::show(bool on) {
  if (vibrationOn) vibrationOn->setActive(on);
  if (vibrationOff) vibrationOff->setActive(!on);
}

}  // namespace game
