// The sound switch: each press turns the sound effects on or off (no click needed). Exactly
// one of its two pictures is shown.
#pragma once

#include "engine/core/component.h"

namespace game {

class B_Sound : public engine::Component {
 public:
  engine::ObjectRef buttonSoundOn;
  engine::ObjectRef buttonSoundOff;

  // Shows the face of the sound as it is, as it is made (a pause menu is made mid-game).
  void awake() override;

  void onPointerDown(const engine::PointerEvent& event) override;
  // The toggle.
  void ButtonPress();
};

}  // namespace game
