/*
 * A click leaves for the main menu with a single scene load.
 */
#include "game/game_over/b_go_main_menu.h"

#include "engine/engine.h"
#include "game/modes/scene_names.h"

namespace game {

void B_GO_MainMenu::onButtonClick() { engine().loadScene(scenes::kMainMenu); }

}  // namespace game
