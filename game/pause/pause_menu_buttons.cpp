/*
 * Turns clicks on the pause buttons into calls on the scene's host, new dialogs on its canvas, or
 * a restart.
 */
#include "game/pause/pause_menu_buttons.h"

#include "engine/engine.h"
#include "game/leave/game_pause.h"
#include "game/pause/restart.h"

namespace game {

namespace {

// The Canvas the pause menu stands on: the host's object, above the button.
engine::GameObject* canvasAbove(engine::GameObject& button) {
  // The search starts at the button itself and climbs to the nearest object with a host; null when
  // none has one.
  for (engine::GameObject* o = &button; o; o = o->parent())
    if (o->getComponent<PauseMenuHost>()) return o;
  return nullptr;
}

}  // namespace

void PauseMenuButton::awake() { host = world().findObjectOfType<PauseMenuHost>(); }

void B_Pause_Menu::onButtonClick() {
  if (!host) return;
  if (host->IsOpen()) host->Resume();
  else host->Open();
}

void B_Resume_Game::onButtonClick() {
  if (host) host->Resume();
}

void B_Open_Over_Game::onButtonClick() {
  if (dialog && !GameIsOver(world())) engine().instantiate(dialog, canvasAbove(gameObject()));
}

void B_Restart_Game::onButtonClick() {
  // A score of 0 restarts at once; from 1 up, the inherited click opens the question.
  if (GameHasScore(world())) B_Open_Over_Game::onButtonClick();
  else RestartGame(engine());
}

void B_Restart_Now::onButtonClick() { RestartGame(engine()); }

}  // namespace game
