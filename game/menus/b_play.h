// The eight mode buttons of the main menu: a click picks the plain or Match3 variant and opens
// that game's scene. The button's object name says which game it is.
#pragma once

#include "game/menus/push_button.h"

namespace game {

class B_Play : public PushButton {
 protected:
  // Sets the variant and loads the game of this button's name; a game not yet in this build
  // says so on stderr and leaves the main menu and the flags as they are.
  void onButtonClick() override;
};

}  // namespace game
