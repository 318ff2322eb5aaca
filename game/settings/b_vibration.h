// The "Vibration" switch of the settings panel, under "Symbols": the game's vibrations on or off
// (on until the player first switches it off).
#pragma once

#include "game/settings/setting_switch.h"

namespace game {

class B_Vibration final : public SettingSwitch {
 public:
  bool isOn() override;

 protected:
  void switchTo(bool on) override;
};

}  // namespace game
