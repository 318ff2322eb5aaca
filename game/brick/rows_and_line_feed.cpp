// What happens to the board after a landing: the piece's cells settle, full rows clear and the rows beneath close the gap
// (plain), and after every fifth landing without a clear a new line of six cells comes in at
// the top and pushes the pile one row down toward the entry row. "Up" is toward row 17.
#include <string>

#include "engine/engine.h"
#include "game/board/brick_inv_mino.h"
#include "game/board/settled_cell.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/haptics/vibration.h"
#include "game/pieces/removal_effect.h"
#include "game/sound/sound_controller.h"
#include "game/modes/run_state.h"
#include "game/pieces/deal_random.h"

namespace game {

namespace {
constexpr double kAfterLandingSeconds = 0.5;
constexpr int kLineFeedCells = 6;
}  // namespace

void BrickInvInGame::Settle(const engine::GameObject& piece) {
  for (engine::GameObject* mino : piece.children()) {
    const auto* own = mino->getComponent<BrickInvMino>();
    engine::GameObject& cell = MakeSettledCell(engine(), tetromino_Pole_gr.get(), mino->position(), minoSpritePool,
                                               own ? own->minoIndex : 0);
    engine::Vec2 at = Round(mino->position().xy());
    if (CheckIsInsideGrid(at)) GridAdd(at.x, at.y, cell);
  }
  CheckPoleAfterLanded();
}

void BrickInvInGame::CheckPoleAfterLanded() { startSequence(AfterLanding()); }

engine::Task BrickInvInGame::AfterLanding() {
  co_await engine::WaitSeconds{kAfterLandingSeconds};
  if (!brickInvInGame_bool) co_return;
  if (runState(engine()).Global_Match3_Bool) {
    // The rise-and-clear passes bring the next piece themselves.
    DropAllMinosDown();
    startSequence(CheckWhatToDo());
    co_return;
  }
  DeleteRow();
  if (brickInvInGame_bool) startSequence(SpawnNextTetromino());
}

void BrickInvInGame::DeleteRow() {
  tetrominoLandCount += 1;
  for (int y = gridHeight() - 1; y >= 0;) {
    if (IsFullRowAt(y)) {
      DeleteMinoAt(y);
      MoveAllRowsUp(y - 1);
      // Row y now holds what was beneath it: test it again.
    } else {
      --y;
    }
  }
  if (numberOfRowsThisTurn >= 1) {
    tally.cleared += numberOfRowsThisTurn;
    UpdateScore();
    Update_Level_Speed();
    tetrominoLandCount = 0;
  } else if (tetrominoLandCount == kLandingsPerLineFeed) {
    tetrominoLandCount = 0;
    MoveAllRowsDown();
    // The new line comes even when the shift has just ended the game.
    AddMinos_TopLine_RandomPositions();
  }
}

bool BrickInvInGame::IsFullRowAt(int y) {
  for (int x = 0; x < gridWidth(); ++x)
    if (!grid[static_cast<size_t>(x)][static_cast<size_t>(y)]) return false;
  numberOfRowsThisTurn += 1;
  return true;
}

void BrickInvInGame::DeleteMinoAt(int y) {
  for (int x = 0; x < gridWidth(); ++x) {
    ParticleSpawn(x, y);
    engine::ObjectRef& entry = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    engine().destroy(entry.get());
    entry = {};
  }
}

void BrickInvInGame::MoveCell(int x, int y, int rows) {
  engine::ObjectRef cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
  grid[static_cast<size_t>(x)][static_cast<size_t>(y + rows)] = cell;
  grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = {};
  engine::Vec3 at = cell->position();
  cell->setPosition({at.x, at.y + float(rows), at.z});
}

void BrickInvInGame::MoveRowUp(int y) {
  for (int x = 0; x < gridWidth(); ++x)
    if (grid[static_cast<size_t>(x)][static_cast<size_t>(y)]) MoveCell(x, y, +1);
}

void BrickInvInGame::MoveAllRowsUp(int y) {
  for (int row = y; row >= 0; --row) MoveRowUp(row);
}

void BrickInvInGame::UpdateScore() {
  // Points for the landing as a whole: two rows give 400, not 2 x 100.
  int points = 0;
  switch (numberOfRowsThisTurn) {
    case 1: points = scoreOneLine; break;
    case 2: points = scoreTwoLine; break;
    case 3: points = scoreThreeLine; break;
    case 4: points = scoreFourLine; break;
    default: break;
  }
  score = engine::saturatingAdd(score, points);
  scoreCount = engine::saturatingAdd(scoreCount, points);
  if (scoreHud) scoreHud->text = std::to_string(score);
  startSequence(ScoreScale());
  ShowNewHiScoreSign();
  numberOfRowsThisTurn = 0;
  if (soundController) soundController->Play_LineDelete();
  Vibrate(engine(), Pulse::Clear);
}

void BrickInvInGame::MoveAllRowsDown() {
  int onEntryRow = 0;
  for (int y = 0; y < gridHeight(); ++y)
    for (int x = 0; x < gridWidth(); ++x) {
      if (!grid[static_cast<size_t>(x)][static_cast<size_t>(y)]) continue;
      if (y == 0) onEntryRow += 1;
      else MoveCell(x, y, -1);
    }
  // The pile has reached the entry row: the cells there stay, and the row above joins them.
  if (onEntryRow > 0) GameOver();
}

void BrickInvInGame::AddMinos_TopLine_RandomPositions() {
  const int top = gridHeight() - 1;
  engine::Random& random = LineFeedRandom(engine());
  for (int made = 0; made < kLineFeedCells;) {
    const int column = random.range(0, gridWidth() - 1);
    if (grid[static_cast<size_t>(column)][static_cast<size_t>(top)]) continue;  // drawn again
    // Every colour but index 0: the line feed ignores the Match3 shortening of the pool.
    spriteIndex = random.range(1, static_cast<int>(minoSpritePool.size()) - 1);
    engine::GameObject& cell = MakeSettledCell(engine(), tetromino_Pole_gr.get(),
                                               engine::Vec3{float(column), float(top), 0}, minoSpritePool, spriteIndex);
    addTetromino = cell;
    engine::Vec2 at = Round(cell.position().xy());
    GridAdd(at.x, at.y, cell);
    ++made;
  }
}

void BrickInvInGame::ParticleSpawn(int x, int y) {
  SpawnRemovalEffect(engine(), particleEffect, {float(x), float(y), -1},
                     grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get(), ParticleColors);
}

}  // namespace game
