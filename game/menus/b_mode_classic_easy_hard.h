// The mode menu's three difficulty buttons ("b_mode_classic_gr", "b_mode_easy_gr",
// "b_mode_hard_gr"): a click chooses that difficulty for every later game of the run and moves
// the marker to it. The menu stays open.
#pragma once

#include "game/menus/push_button.h"
#include "game/modes/game_mode.h"

namespace game {

class B_Mode_Classic_Easy_Hard : public PushButton {
 public:
  engine::Ref<GameMode> gameMode;  // the main menu's, found when the button is created

  // Finds the scene's GameMode.
  void awake() override;

 protected:
  // Sets the difficulty of this button's name and re-places the marker.
  void onButtonClick() override;
};

}  // namespace game
