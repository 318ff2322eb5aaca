// The buttons of the statistics: the one that opens the screen (on the main menu and the game
// over screen), the screen's way back to where it was opened from (the main menu when it was
// opened some other way), and its two arrows, which step through the modes (the object named
// "b_stats_previous_gr" back, any other forward).
#pragma once

#include "game/menus/push_button.h"

namespace game {

class B_Statistics : public PushButton {
 protected:
  void onButtonClick() override;
};

class B_Close_Statistics : public PushButton {
 protected:
  void onButtonClick() override;
};

class B_Statistics_Mode : public PushButton {
 protected:
  void onButtonClick() override;
};

}  // namespace game
