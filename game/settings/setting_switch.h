// A switch of the settings panel ("Symbols", "Vibration", "Reduced motion"): each press turns its
// choice on or off and stores it; the switch shows the stored choice as it is made. Exactly one of
// its two faces is shown. Each switch says how its choice is read and stored; the scenes name the
// faces after the switch ("symbolsOn", "vibrationOff", ...).
#pragma once

#include "engine/core/component.h"

namespace game {

class SettingSwitch : public engine::Component {
 public:
  engine::ObjectRef onFace;
  engine::ObjectRef offFace;

  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;

  // The choice as the game reads it now (a screen reader's name says it too).
  virtual bool isOn() = 0;

 protected:
  // Stores the choice, and does what it changes at once.
  virtual void switchTo(bool on) = 0;

 private:
  void show(bool on);
};

}  // namespace game
