// The "Reduced motion" switch of the settings panel (game/settings/reduced_motion.h).
#pragma once

#include "game/settings/setting_switch.h"

namespace game {

class B_Reduced_Motion final : public SettingSwitch {
 public:
  bool isOn() override;

 protected:
  void switchTo(bool on) override;
};

}  // namespace game
