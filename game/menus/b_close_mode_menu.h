// The mode menu's close button: removes the whole menu it sits in and parks the marker.
#pragma once

#include "game/menus/push_button.h"
#include "game/modes/game_mode.h"

namespace game {

class B_Close_Mode_Menu : public PushButton {
 public:
  engine::ObjectRef Mode_Menu;     // the menu's own root (set in the template)
  engine::Ref<GameMode> gameMode;  // the main menu's, found when the button is created

  // Finds the scene's GameMode.
  void awake() override;

 protected:
  // Destroys the menu, then parks the marker out of sight.
  void onButtonClick() override;
};

}  // namespace game
