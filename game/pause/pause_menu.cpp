#include "game/pause/pause_menu.h"

#include "engine/engine.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/leave/dialog.h"
#include "game/leave/game_pause.h"

namespace game {

namespace {

// Whether a question is open: one opened while the game ran holds it, and the menu waits.
bool QuestionOpen(const engine::World& world) { return world.findObjectOfType<Dialog>() != nullptr; }

}  // namespace

void PauseMenuHost::awake() { brickInvInGame = world().findObjectOfType<BrickInvInGame>(); }

void PauseMenuHost::update() {
  if (!brickInvInGame) return;
  if (!brickInvInGame->isPaused) close();
  else if (!IsOpen() && !QuestionOpen(world())) Open();
}

bool PauseMenuHost::IsOpen() const { return openMenu_ && !openMenu_->markedForDestruction(); }

void PauseMenuHost::Open() {
  if (IsOpen() || !menu || GameIsOver(world())) return;
  openMenu_ = &engine().instantiate(menu, &gameObject());
}

void PauseMenuHost::Resume() {
  ReleaseGame(world());
  close();
}

void PauseMenuHost::close() {
  if (openMenu_) engine().destroy(openMenu_.get());
  openMenu_ = {};
}

}  // namespace game
