// The eight mode buttons of the main menu: a click picks the plain or Match3 variant and opens
// that game's scene. The button's object name says which game it is.
#pragma once

#include <string_view>

#include "game/menus/push_button.h"

namespace game {

// What a mode button's name says: the variant and the scene of its game.
struct ModeButton {
  std::string_view name;
  bool match3;
  const char* scene;
};
// The mode button of that object name, or nullptr.
const ModeButton* ModeButtonNamed(std::string_view name);

class B_Play : public PushButton {
 protected:
  // Sets the variant and loads the game of this button's name; a game not yet in this build
  // says so on stderr and leaves the main menu and the flags as they are.
  void onButtonClick() override;
};

}  // namespace game
