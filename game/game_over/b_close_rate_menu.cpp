/*
 * Runs the game-type fallback first, so the restart that follows has a type to go by.
 */
#include "game/game_over/b_close_rate_menu.h"

#include "engine/engine.h"
#include "game/modes/game_mode.h"

namespace game {

void B_Close_RateMenu::onButtonClick() {
  Check_Error_Global_Game_Mode(engine());
  Choose_Game_For_Restart(engine());
}

}  // namespace game
