// The "Reduced motion" switch of the settings panel, drawn like "Symbols" and "Vibration": each
// press turns the choice on or off and stores it; the switch shows the stored choice as it is
// made. Exactly one of its two faces is shown.
#pragma once

#include "engine/core/component.h"

namespace game {

class B_Reduced_Motion : public engine::Component {
 public:
  engine::ObjectRef reducedMotionOn;
  engine::ObjectRef reducedMotionOff;

  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;

 private:
  void show(bool on);
};

}  // namespace game
