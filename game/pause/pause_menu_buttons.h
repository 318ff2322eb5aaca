// The buttons of the pause menu, and the block puzzle's pause button that opens it.
#pragma once

#include "engine/assets/object_tree.h"
#include "game/menus/push_button.h"
#include "game/pause/pause_menu.h"

namespace game {

// A push button that answers through the scene's pause menu host, found when it is made.
class PauseMenuButton : public PushButton {
 public:
  engine::Ref<PauseMenuHost> host;

  void awake() override;
};

// The block puzzle's pause button, in its top row: opens the pause menu, or, while it is open,
// resumes as the menu's Resume does.
class B_Pause_Menu : public PauseMenuButton {
 protected:
  void onButtonClick() override;
};

// "Resume" (the back key presses it): the game goes on and the menu goes.
class B_Resume_Game : public PauseMenuButton {
 protected:
  void onButtonClick() override;
};

// Opens a question or panel over the game, in front of the menu and on the same Canvas:
// "Home" asks "Leave this game?", "Settings" opens the settings panel.
class B_Open_Over_Game : public PushButton {
 public:
  engine::TemplateRef dialog;  // set in the template

 protected:
  void onButtonClick() override;
};

// "Restart": asks "Restart this game?" (its `dialog`) when the game has scored; a game without
// a score has nothing to lose and starts again at once.
class B_Restart_Game : public B_Open_Over_Game {
 protected:
  void onButtonClick() override;
};

// The answer "Restart" of that question.
class B_Restart_Now : public PushButton {
 protected:
  void onButtonClick() override;
};

}  // namespace game
