// The pause control of the brick game. The same component sits on the pause button and on the
// resume button: a press toggles by the game's pause state, so either button does the right
// thing. It acts when the pointer goes down, not on release.
#pragma once

#include "engine/core/component.h"

namespace game {

class BrickInvInGame;

class B_Pause : public engine::Component {
 public:
  engine::Ref<BrickInvInGame> brickInvInGame;  // found when the object is created

  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;
  // Resumes a paused game, pauses a running one.
  void ButtonPress();
};

}  // namespace game
