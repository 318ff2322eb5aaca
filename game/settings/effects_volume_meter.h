// The effects volume in the settings panel: a row of pips, one lit for each step of the
// volume, between a quieter and a louder button (B_Effects_Volume), which step it and show
// the new volume here.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/menus/push_button.h"

namespace game {

class EffectsVolumeMeter : public engine::Component {
 public:
  std::vector<engine::ObjectRef> litPips;  // set in the template: the lit face of each pip, quietest first

  void awake() override;
  // Lights one pip for each step of the stored volume.
  void Show();
};

// The quieter ("b_volume_down_gr") and louder ("b_volume_up_gr") buttons: a click moves the
// volume a step, within silent and full.
class B_Effects_Volume : public PushButton {
 public:
  engine::Ref<EffectsVolumeMeter> meter;  // set in the template: the meter between the buttons

 protected:
  void onButtonClick() override;
};

}  // namespace game
