// One square cell of a piece or a board, in both games: its colour index into the scene's
// minoSpritePool (pictures) and ParticleColors (effect colours). Two cells have the same
// colour exactly when their indices are equal; index 0 is never dealt.
//
// In the brick game's Match3 variant a settled cell also rises toward the top row after every
// landing and every removal; a cell counts as still moving while either of its flags is set.
#pragma once

#include "engine/core/component.h"

namespace game {

class BrickInvInGame;

class BrickInvMino final : public engine::Component {
 public:
  engine::Ref<BrickInvInGame> brickInvInGame;  // the brick controller, found when the cell starts
  int minoIndex = 0;                           // the colour index
  bool activelyFalling = true;                 // the cell has not yet finished a rise
  bool forcedDownwards = false;                // the cell is moving in a rise at this moment

  void start() override;
  // Starts the cell's rise; it takes its first step at once.
  void DropToFloor();
  // (x, y, 0) with x and y rounded to the nearest integer, an exact half to the even one.
  static engine::Vec3 RoundVector(engine::Vec3 vect);

 private:
  // Up the column one cell at a time while the cell above is empty, six frames a cell; the grid
  // is claimed before the cell moves, so the cell beneath can follow at once.
  engine::Task DropToFloor_Coroutine();
};

// The colour index of a cell or mino, 0 for one without a colour.
int CellColour(const engine::GameObject& cell);

}  // namespace game
