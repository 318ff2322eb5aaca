// The buttons that open a question and answer it.
#pragma once

#include "engine/assets/object_tree.h"
#include "game/leave/dialog.h"
#include "game/menus/push_button.h"

namespace game {

// Opens a question or a page: a game's home button, the main menu's quit question, the mode
// menu's How to play buttons. Once a game has ended nothing opens: its score is already on the
// way to the game over screen.
class B_Open_Dialog : public PushButton {
 public:
  engine::TemplateRef dialog;  // the question's template
  engine::ObjectRef parent;    // where it is made (a game's Canvas); null: at the top level

 protected:
  void onButtonClick() override;
};

// The main menu's way out, which the back key presses: asks "Quit Tilvora?" where the game ends
// the app itself; where the system ends it (a page in a browser, left by the browser's back)
// there is nothing to ask, and the system has the back.
class B_Ask_Quit : public B_Open_Dialog {
 protected:
  void onButtonClick() override;
};

// "Keep playing" (a page's "Back"): closes the question or page it sits in.
class B_Close_Dialog : public PushButton {
 public:
  engine::Ref<Dialog> owner;  // found when the button is created: the dialog around it

  void awake() override;

 protected:
  void onButtonClick() override;
};

// "Leave": back to the main menu. The game was not finished: it is kept as it stands, to be
// continued from the main menu.
class B_Leave_Game : public PushButton {
 protected:
  void onButtonClick() override;
};

// "Quit": ends the app.
class B_Quit_App : public PushButton {
 protected:
  void onButtonClick() override;
};

}  // namespace game
