/*
 * Drives the piece in play from its entry to its landing. While the game runs, update() turns
 * touch, the rise timer and the keys into steps and turns; each shifts the piece first, asks
 * CheckIsValidPosition, then either re-enters its cells through UpdateGrid or puts the piece back.
 * A step up that fails is the landing: it sets landed, which ends further updates, and a frame
 * later the cells go to the controller's Settle and the piece is destroyed.
 */
#include "game/brick/brick_inv_tetromino.h"

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "game/brick/brick_controls.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/haptics/vibration.h"
#include "game/sound/sound_controller.h"
#include "game/modes/run_state.h"

namespace game {

void BrickInvTetromino::start() {
  brickInvInGame = world().findObjectOfType<BrickInvInGame>();
  soundController = world().findObjectOfType<SoundController>();
  if (runState(engine()).Global_Match3_Bool) {
    allowRotation = true;
    limitRotation = false;
  }
  // Back-dates the timer by the time it had already run: with 0.4 s run and a fallSpeed of 1.0,
  // the first timer step falls due after 0.6 s.
  fall = static_cast<float>(engine().time().time) - riseTimerRunAtStart;
  if (!brickInvInGame) return;
  // A piece that does not fit where it entered ends the game; it never moves, since the game
  // is no longer running. One that fits has come in after the last landing was handled: the
  // game stands still, to be kept.
  if (!CheckIsValidPosition()) brickInvInGame->GameOver();
  else brickInvInGame->KeepGame();
}

void BrickInvTetromino::update() {
  if (!brickInvInGame || !brickInvInGame->brickInvInGame_bool || landed) return;
  // Paused, the piece takes no input; but a control let go meanwhile is let go for the piece
  // too, so the next press after the pause moves at once.
  if (brickInvInGame->isPaused) LetGoOfReleasedControls();
  else CheckUserInput();
}

// Gives an empty name when there is no camera or no hit area under the pointer, which matches none
// of the controls.
std::string BrickInvTetromino::ControlUnderPointer() const {
  engine::Camera* camera = engine().mainCamera();
  if (!camera) return "";
  engine::HitArea* hit = engine::pickHitArea(world(), camera->screenToWorld(engine().input().pointerScreen()));
  return hit ? hit->gameObject().name() : "";
}

void BrickInvTetromino::CheckUserInput() {
  const engine::Input& input = engine().input();
  if (input.touchCount() == 1) {
    if (input.button()) {
      const std::string control = ControlUnderPointer();
      if (control == kButtonUp) MoveUp();
      else if (control == kButtonLeft) MoveLeft();
      else if (control == kButtonRight) MoveRight();
    }
    // Tests the press, not the hold, so one touch gives one turn.
    if (input.buttonDown() && ControlUnderPointer() == kButtonRotate) Rotate();
  }
  // The timer step passes the same gate as a held control. If the gate refuses, fall is unchanged,
  // so the step is asked for again next frame.
  if (static_cast<float>(engine().time().time) - fall >= brickInvInGame->fallSpeed) MoveUp();
  // Comes before the keys are read, so letting go of Left while Right is down moves the piece
  // right in this same frame.
  LetGoOfReleasedControls();
  if (input.key(engine::Key::Left)) MoveLeft();
  else if (input.key(engine::Key::Right)) MoveRight();
  if (input.key(engine::Key::Up)) MoveUp();
  if (input.keyDown(engine::Key::Down)) Rotate();
  if (input.keyDown(engine::Key::Space)) PushToTheTop();
}

void BrickInvTetromino::LetGoOfReleasedControls() {
  const engine::Input& input = engine().input();
  if (input.buttonUp()) {
    const std::string control = ControlUnderPointer();
    if (control == kButtonLeft || control == kButtonRight) ResetSideHold();
    else if (control == kButtonUp) ResetVerticalHold();
  }
  if (input.keyUp(engine::Key::Right) || input.keyUp(engine::Key::Left)) ResetSideHold();
  if (input.keyUp(engine::Key::Up)) ResetVerticalHold();
}

void BrickInvTetromino::ResetSideHold() {
  horizontalTimer = 0;
  movedImmediateHorizontal = false;
  buttonDownWaitTimerHorizontal = 0;
}

void BrickInvTetromino::ResetVerticalHold() {
  verticalTimer = 0;
  movedImmediateVertical = false;
  buttonDownWaitTimerVertical = 0;
}

// The first call passes, later ones fill the wait and then the repeat timer. With a wait of 0.5,
// an interval of 0.25 and frames of 0.125 s, call 1 passes, calls 2 to 5 fill the wait, 6 and 7
// the interval, and call 8 passes. The caller must zero the repeat timer after a pass, or each
// later call would pass too.
bool BrickInvTetromino::PassesGate(bool& movedImmediate, float& waitTimer, float& repeatTimer,
                                   float repeatInterval) const {
  const auto frameTime = static_cast<float>(engine().time().deltaTime);
  if (!movedImmediate) {
    movedImmediate = true;
    return true;
  }
  if (waitTimer < buttonDownWaitMax) {
    waitTimer += frameTime;
    return false;
  }
  if (repeatTimer < repeatInterval) {
    repeatTimer += frameTime;
    return false;
  }
  return true;
}

void BrickInvTetromino::MoveLeft() { MoveSideways(-1); }

void BrickInvTetromino::MoveRight() { MoveSideways(+1); }

void BrickInvTetromino::MoveSideways(float dx) {
  if (!PassesGate(movedImmediateHorizontal, buttonDownWaitTimerHorizontal, horizontalTimer, continuousHorizontalSpeed))
    return;
  horizontalTimer = 0;
  engine::GameObject& piece = gameObject();
  engine::Vec3 at = piece.localPosition();
  piece.setLocalPosition({at.x + dx, at.y, at.z});
  if (CheckIsValidPosition()) {
    brickInvInGame->UpdateGrid(piece);
    PlayMoveSound();
  } else {
    piece.setLocalPosition(at);
  }
}

void BrickInvTetromino::MoveUp() {
  if (!PassesGate(movedImmediateVertical, buttonDownWaitTimerVertical, verticalTimer, continuiusVerticalSpeed)) return;
  verticalTimer = 0;
  const engine::Input& input = engine().input();
  // Counts who asked, for the sound: 0 for a timer step, which is silent, 1 for the button or the
  // key, 2 for both.
  StepUp(int(input.button() && ControlUnderPointer() == kButtonUp) + int(input.key(engine::Key::Up)));
}

// Skips the gate and climbs within one frame; the blocked step that ends the loop also lands the
// piece.
void BrickInvTetromino::PushToTheTop() {
  while (!landed && StepUp(1)) {
  }
}

bool BrickInvTetromino::StepUp(int askedBy) {
  engine::GameObject& piece = gameObject();
  engine::Vec3 at = piece.localPosition();
  piece.setLocalPosition({at.x, at.y + 1, at.z});
  const bool moved = CheckIsValidPosition();
  if (moved) {
    brickInvInGame->UpdateGrid(piece);
    for (int i = 0; i < askedBy; ++i) PlayMoveSound();
  } else {
    piece.setLocalPosition(at);
    landed = true;
    if (soundController) soundController->Play_Brick_Land();
    Vibrate(engine(), Pulse::Landing);
    startSequence(DestroyTetromino_Coroutine());
  }
  // Restarted by a player's step as well, so the next timer step comes a full fallSpeed later.
  fall = static_cast<float>(engine().time().time);
  return moved;
}

void BrickInvTetromino::TurnBy(float degrees) {
  engine::GameObject& piece = gameObject();
  piece.setLocalRotation(piece.localRotation() + degrees);
}

// For a limited piece the angle picks the direction both ways: a turn from 0 to 90 that does not
// fit reads 90 and goes back by -90, one from 90 to 0 reads 0 and goes back by +90.
void BrickInvTetromino::Rotate() {
  if (!allowRotation) return;
  // A limited piece alternates between its start and a quarter turn counter-clockwise.
  TurnBy(limitRotation && gameObject().rotation() >= 90 ? -90.0f : 90.0f);
  if (CheckIsValidPosition()) {
    brickInvInGame->UpdateGrid(gameObject());
    if (soundController) soundController->Play_Brick_Rotate();
    return;
  }
  // No shifting to make a turn fit: it is undone.
  if (limitRotation) TurnBy(gameObject().rotation() >= 90 ? -90.0f : 90.0f);
  else TurnBy(-90.0f);
}

bool BrickInvTetromino::CheckIsValidPosition() const {
  if (!brickInvInGame) return false;
  // Asked for every row the landing ghost tries: the cells are read in place, not listed.
  const engine::GameObject& piece = gameObject();
  for (size_t i = 0; i < piece.childCount(); ++i) {
    const engine::GameObject* mino = piece.child(i);
    if (!mino) continue;
    engine::Vec2 cell = BrickInvInGame::Round(mino->position().xy());
    if (!brickInvInGame->CheckIsInsideGrid(cell)) return false;
    engine::GameObject* there = brickInvInGame->GetTransformAtGridPosition(cell);
    // The grid still holds the piece at its old place, so its own cells must not block it: a flat
    // piece moving sideways overlaps them.
    if (there && there->parent() != &piece) return false;
  }
  return true;
}

void BrickInvTetromino::PlayMoveSound() const {
  if (soundController) soundController->Play_Brick_Move();
}

engine::Task BrickInvTetromino::DestroyTetromino_Coroutine() {
  // The landed piece stays in place for one more frame; Settle must run before destroy because it
  // reads the piece's minos.
  co_await engine::NextFrame{};
  if (!brickInvInGame) co_return;
  brickInvInGame->Settle(gameObject());
  engine().destroy(&gameObject());
}

}  // namespace game
