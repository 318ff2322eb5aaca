// The "Vibration" switch of the main menu, beside "Symbols" and drawn like it: each press turns
// the game's vibrations on or off and stores the choice, which the switch reads back when the
// menu starts (on until the player first switches it off). Exactly one of its two faces is shown.
#pragma once

#include "engine/core/component.h"

namespace game {

class B_Vibration : public engine::Component {
 public:
  engine::ObjectRef vibrationOn;
  engine::ObjectRef vibrationOff;

  void start() override;
  void onPointerDown(const engine::PointerEvent& event) override;

 private:
  void show(bool on);
};

}  // namespace game
