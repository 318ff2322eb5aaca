/*
 * Connects the switch's reading and writing to VibrationOn and SetVibrationOn.
 */
#include "game/settings/b_vibration.h"

#include "game/haptics/vibration.h"

namespace game {

bool B_Vibration::isOn() { return VibrationOn(engine()); }

void B_Vibration::switchTo(bool on) { SetVibrationOn(engine(), on); }

}  // namespace game
