/*
 * A click instantiates the menu template; with no template set it does nothing.
 */
#include "game/menus/b_mode_menu.h"

#include "engine/engine.h"

namespace game {

void B_Mode_Menu::onButtonClick() {
  if (ModeMenu) engine().instantiate(ModeMenu);
}

}  // namespace game
