// The rate menu's close button: no rating now, the same game starts again.
#pragma once

#include "game/menus/push_button.h"

namespace game {

class B_Close_RateMenu : public PushButton {
 protected:
  void onButtonClick() override;
};

}  // namespace game
