// The "Symbols" switch of the settings panel, the colour-blind aid: the cells' colour symbols on
// or off, kept across launches; the run holds the choice (RunState::symbolsShown) from the main
// menu's start, and the cells already on screen take it at once.
#pragma once

#include "game/settings/setting_switch.h"

namespace game {

class B_Symbols final : public SettingSwitch {
 public:
  // The stored choice becomes the run's as the switch is made: a write since the main menu's
  // start (the automation's, say) shows at once.
  void awake() override;
  bool isOn() override;

 protected:
  void switchTo(bool on) override;
};

}  // namespace game
