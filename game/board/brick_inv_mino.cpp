/*
 * Moves a cell towards higher y, one row at a time, until the next row is taken or the board ends.
 * DropToFloor starts the coroutine, which for each row first moves the cell's grid entry and then
 * slides the object over several frames. The grid therefore runs ahead of the picture.
 */
#include "game/board/brick_inv_mino.h"

#include "engine/core/world.h"
#include "game/board/board.h"
#include "game/brick/brick_inv_in_game.h"

namespace game {

namespace {
constexpr int kRiseSteps = 5;  // positions at progress 0, 0.2, ..., 1.0: one frame each
constexpr double kSettleSeconds = 0.25;
}  // namespace

int CellColour(const engine::GameObject& cell) {
  const auto* mino = cell.getComponent<BrickInvMino>();
  return mino ? mino->minoIndex : 0;
}

void BrickInvMino::start() { brickInvInGame = world().findObjectOfType<BrickInvInGame>(); }

void BrickInvMino::DropToFloor() { startSequence(DropToFloor_Coroutine()); }

engine::Vec3 BrickInvMino::RoundVector(engine::Vec3 vect) {
  const engine::Vec2 cell = Board::Round(vect.xy());
  return {cell.x, cell.y, 0};
}

engine::Task BrickInvMino::DropToFloor_Coroutine() {
  // A cell made this very frame has not started yet.
  if (!brickInvInGame) brickInvInGame = world().findObjectOfType<BrickInvInGame>();
  if (!brickInvInGame) co_return;
  const engine::Vec3 start = RoundVector(gameObject().position());
  const int column = static_cast<int>(start.x);
  // From row 3, with row 6 taken, the cell passes 4 and stops at 5.
  for (int y = static_cast<int>(start.y) + 1; y < brickInvInGame->gridHeight(); ++y) {
    if (!brickInvInGame->GridIsEmpty(column, y)) {
      activelyFalling = false;
      forcedDownwards = false;
      break;
    }
    forcedDownwards = true;
    brickInvInGame->GridClear(float(column), float(y - 1));
    brickInvInGame->GridAdd(float(column), float(y), gameObject());
    const engine::Vec3 from{float(column), float(y - 1), 0}, to{float(column), float(y), 0};
    for (int step = 0; step <= kRiseSteps; ++step) {
      const float progress = float(step) / float(kRiseSteps);
      gameObject().setPosition(from + (to - from) * progress);
      co_await engine::NextFrame{};
      // Tested after every wait, before the loop uses the controller again.
      if (!brickInvInGame) co_return;
    }
    gameObject().setPosition(to);
  }
  // A cell stopped by another has cleared its flags already; one that climbed to the last row
  // keeps forcedDownwards set through this wait.
  co_await engine::WaitSeconds{kSettleSeconds};
  forcedDownwards = false;
  activelyFalling = false;
}

}  // namespace game
