// The "Vibration" switch of the settings panel, under "Symbols" and drawn like it: each press turns
// the game's vibrations on or off and stores the choice, which the switch reads back as it
// is made (on until the player first switches it off). Exactly one of its two faces is shown.
#pragma once

#include "engine/core/component.h"

namespace game {

class B_Vibration : public engine::Component {
 public:
  engine::ObjectRef vibrationOn;
  engine::ObjectRef vibrationOff;

  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;

 private:
  void show(bool on);
};

}  // namespace game
