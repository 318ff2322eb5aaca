/*
 * Click handlers that open a dialog, close it, leave the game or quit the app.
 */
#include "game/leave/dialog_buttons.h"

#include "engine/engine.h"
#include "game/kept/kept_games.h"
#include "game/leave/game_pause.h"
#include "game/modes/scene_names.h"

namespace game {

void B_Open_Dialog::onButtonClick() {
  if (dialog && !GameIsOver(world())) engine().instantiate(dialog, parent.get());
}

void B_Ask_Quit::onButtonClick() {
  engine::SystemServices& system = engine().system();
  // When the system does the leaving, no dialog is made; otherwise the base handler opens it with
  // its own checks.
  if (system.systemLeaves()) system.leave();
  else B_Open_Dialog::onButtonClick();
}

void B_Close_Dialog::awake() {
  // The climb starts at the button's own object and stops at the nearest Dialog, or leaves owner
  // null at the root.
  for (engine::GameObject* o = &gameObject(); o && !owner; o = o->parent()) owner = o->getComponent<Dialog>();
}

void B_Close_Dialog::onButtonClick() {
  if (owner) owner->Close();
}

void B_Leave_Game::onButtonClick() {
  // Runs before the load, while the game's scene is still current.
  KeepGameInPlay(engine());
  // A held (paused) brick game stopped time; the main menu runs on it.
  engine().time().timeScale = 1;
  engine().loadScene(scenes::kMainMenu);
}

void B_Quit_App::onButtonClick() { engine().requestQuit(); }

}  // namespace game
