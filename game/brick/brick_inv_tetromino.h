// The piece in play in the brick game: it reads the player's input every frame, moves one cell
// left, right or up, turns, steps up under the speed timer, and settles when it cannot move up.
// The templates carry it disabled; the brick spawn enables it once the piece is in place (the
// block game never does). Its two switches are values of each template.
//
// Hold to repeat: a held control moves once at once; then its wait timer gathers
// buttonDownWaitMax (0.1 s) of frame time; then its repeat timer gathers the repeat interval
// before each further move. Each test is made before the frame time is added. Left and right
// share the side timers; the player's up and the speed timer share the vertical ones, so a
// timer step that falls due waits for the vertical gate too. Only a release clears a hold.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class BrickInvInGame;
class SoundController;

class BrickInvTetromino : public engine::Component {
 public:
  engine::Ref<BrickInvInGame> brickInvInGame;    // the controller, found at start
  engine::Ref<SoundController> soundController;  // the sound effects, found at start
  float fall = 0;                                // game time of the last up step (a move up or the landing)
  float riseTimerRunAtStart = 0;                 // seconds the rise timer has run as the piece starts: 0 for
                                                 // a new piece, what was kept for a continued one
  bool landed = false;                           // settled: it takes no more input
  bool allowRotation = true;                     // the piece may turn at all
  bool limitRotation = false;                    // the piece only turns between two positions
  float continuiusVerticalSpeed = 0.01f;         // time between repeated up moves while up is held
  float continuousHorizontalSpeed = 0.045f;      // time between repeated side moves while held
  float verticalTimer = 0;                       // time gathered toward the next repeated up move
  float horizontalTimer = 0;                     // time gathered toward the next repeated side move
  float buttonDownWaitMax = 0.1f;                // time a control is held before repeats begin
  float buttonDownWaitTimerHorizontal = 0;       // time gathered toward buttonDownWaitMax, sideways
  float buttonDownWaitTimerVertical = 0;         // time gathered toward buttonDownWaitMax, up
  bool movedImmediateHorizontal = false;         // the first side move of this hold is made
  bool movedImmediateVertical = false;           // the first up step of this hold is made

  void start() override;
  void update() override;

  void CheckUserInput();
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  // Space: the up moves a held push would make, all at once, until the piece settles.
  void PushToTheTop();
  void Rotate();
  // Every cell on the board, and on no cell that is not this piece's own.
  bool CheckIsValidPosition() const;
  // One frame after the landing: the cells become settled cells of the board.
  engine::Task DestroyTetromino_Coroutine();

 private:
  // The hold-to-repeat gate; true when the move may go on.
  bool PassesGate(bool& movedImmediate, float& waitTimer, float& repeatTimer, float repeatInterval) const;
  void MoveSideways(float dx);
  // One row up, or the landing where the row above is taken; true when it moved. A move sounds
  // once for each control that asked for it (`askedBy`); a step of the timer alone is silent.
  bool StepUp(int askedBy);
  // The name of the on-screen control under the pointer, "" when there is none.
  std::string ControlUnderPointer() const;
  // The releases of this frame end their holds: the pointer let go over a control, an arrow key.
  void LetGoOfReleasedControls();
  void ResetSideHold();
  void ResetVerticalHold();
  void TurnBy(float degrees);
  void PlayMoveSound() const;
};

}  // namespace game
