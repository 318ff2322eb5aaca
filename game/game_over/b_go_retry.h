// The retry buttons of the game over screen (one per game family): the same game again, with
// its variant and difficulty. Now and then the click asks for a rating first.
#pragma once

#include "game/menus/push_button.h"

namespace game {

class B_GO_Retry : public PushButton {
 public:
  // "RateCount" as read at the last press on this button; not 0 once the player has rated.
  int ratePushCount = 0;

 protected:
  void beforePress() override;
  void onButtonClick() override;
};

}  // namespace game
