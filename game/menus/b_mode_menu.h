// The main menu's "Difficulty" button: a click opens the mode menu over the main menu.
#pragma once

#include "engine/assets/object_tree.h"
#include "game/menus/push_button.h"

namespace game {

class B_Mode_Menu : public PushButton {
 public:
  engine::TemplateRef ModeMenu;  // the mode menu's template (set in the scene)

 protected:
  // Creates one more mode menu at the template's own place; nothing counts open menus.
  void onButtonClick() override;
};

}  // namespace game
