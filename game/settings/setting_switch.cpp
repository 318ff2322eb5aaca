/*
 * A press flips the state that isOn reports, applies it through switchTo, then shows the matching
 * face.
 */
#include "game/settings/setting_switch.h"

namespace game {

void SettingSwitch::awake() { show(isOn()); }

void SettingSwitch::onPointerDown(const engine::PointerEvent&) {
  const bool on = !isOn();
  switchTo(on);
  show(on);
}

void SettingSwitch::show(bool on) {
  if (onFace) onFace->setActive(on);
  if (offFace) offFace->setActive(!on);
}

}  // namespace game
