// The game over screen's way back to the main menu (whose start-up clears the game choice).
#pragma once

#include "game/menus/push_button.h"

namespace game {

class B_GO_MainMenu : public PushButton {
 protected:
  void onButtonClick() override;
};

}  // namespace game
