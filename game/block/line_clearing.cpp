// Plain variant: every full row and column clears cell by cell; nothing falls afterwards.
#include <vector>

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/pieces/removal_effect.h"

namespace game {

namespace {
constexpr double kSweepStepSeconds = 0.03;
}

bool BlockInGame::RowComplete(int y) const {
  for (int x = 0; x < gridWidth(); ++x)
    if (!grid[static_cast<size_t>(x)][static_cast<size_t>(y)]) return false;
  return true;
}

bool BlockInGame::ColumnComplete(int x) const {
  for (int y = 0; y < gridHeight(); ++y)
    if (!grid[static_cast<size_t>(x)][static_cast<size_t>(y)]) return false;
  return true;
}

bool BlockInGame::IsFullRowAt(int y) {
  if (!RowComplete(y)) return false;
  numberOfRowsThisTurn += 1;
  IsFullRowAtBool = true;
  return true;
}

bool BlockInGame::IsFullStolbAt(int x) {
  if (!ColumnComplete(x)) return false;
  IsFullStolbAtBool = true;
  numberOfRowsThisTurn += 1;
  return true;
}

void BlockInGame::DeleteRow() {
  std::vector<int> fullRows;
  for (int y = 0; y < gridHeight(); ++y)
    if (IsFullRowAt(y)) fullRows.push_back(y);
  // The columns are found, and their sweeps started, on the board as the placement left it.
  if (!fullRows.empty()) DeleteStolb();
  for (int y : fullRows) startSequence(DeleteMinoAtRowDelay(y));
}

void BlockInGame::DeleteStolb() {
  for (int x = 0; x < gridWidth(); ++x)
    if (IsFullStolbAt(x)) startSequence(DeleteMinoAtStolbDelay(x));
}

engine::Task BlockInGame::DeleteMinoAtRowDelay(int y) {
  // Adjacent rows sweep in opposite directions: even rows left to right.
  std::vector<engine::Vec2> cells;
  for (int i = 0; i < gridWidth(); ++i) {
    int x = y % 2 == 0 ? i : gridWidth() - 1 - i;
    cells.push_back({float(x), float(y)});
  }
  return sweepLine(std::move(cells));
}

engine::Task BlockInGame::DeleteMinoAtStolbDelay(int x) {
  // Adjacent columns sweep in opposite directions: odd columns bottom to top.
  std::vector<engine::Vec2> cells;
  for (int i = 0; i < gridHeight(); ++i) {
    int y = x % 2 == 1 ? i : gridHeight() - 1 - i;
    cells.push_back({float(x), float(y)});
  }
  return sweepLine(std::move(cells));
}

engine::Task BlockInGame::sweepLine(std::vector<engine::Vec2> cells) {
  ++sweepsUnderWay;
  DelCount = 0;
  const size_t repeats = cells.size();
  for (engine::Vec2 cell : cells) {
    auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
    // Each cell is tested as often as the line is long: one filled again during a wait goes too.
    for (size_t r = 0; r < repeats; ++r) {
      if (!grid[x][y]) continue;
      ParticleSpawn(static_cast<int>(x), static_cast<int>(y));
      engine().destroy(grid[x][y].get());
      grid[x][y] = {};
      co_await engine::WaitSeconds{kSweepStepSeconds};
      DelCount += 1;
    }
  }
  --sweepsUnderWay;
  if (DelCount > 0 && globalX > 0) {
    startSequence(Check_For_Error_Minos_Coroutine());
    startSequence(CheckSpawnInstances_Coroutine());
    DelCount = 0;
  }
}

void BlockInGame::ParticleSpawn(int x, int y) {
  SpawnRemovalEffect(engine(), particleEffect, {float(x), float(y), -1},
                     grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get(), ParticleColors);
}

}  // namespace game
