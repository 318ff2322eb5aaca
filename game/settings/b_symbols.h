// The "Symbols" switch of the settings panel, the colour-blind aid: each press turns the cells'
// colour symbols on or off and stores the choice, which the switch reads back as it is
// made, so it lasts across launches. Exactly one of its two faces is shown.
#pragma once

#include "engine/core/component.h"

namespace game {

class B_Symbols : public engine::Component {
 public:
  engine::ObjectRef symbolsOn;
  engine::ObjectRef symbolsOff;

  void awake() override;
  void onPointerDown(const engine::PointerEvent& event) override;

 private:
  void show(bool on);
};

}  // namespace game
