// Match3 variant: every side-connected group of three or more cells of one colour clears,
// cell by cell; nothing falls afterwards.
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_mino.h"
#include "game/sound/sound_controller.h"

namespace game {

namespace {

constexpr double kRemovalStepSeconds = 0.03;

int colourOf(engine::GameObject& cell) {
  auto* mino = cell.getComponent<BrickInvMino>();
  return mino ? mino->minoIndex : 0;
}

bool contains(const std::vector<engine::ObjectRef>& list, engine::GameObject& cell) {
  return std::any_of(list.begin(), list.end(), [&cell](const engine::ObjectRef& r) { return r.get() == &cell; });
}

}  // namespace

void BlockInGame::FindWhatToDelete() {
  std::vector<engine::ObjectRef> removal;
  for (int y = gridHeight - 1; y >= 0; --y)
    for (int x = 0; x < gridWidth; ++x) {
      std::vector<engine::ObjectRef> group;
      engine::GameObject* cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
      if (cell && !contains(removal, *cell)) FindAndAddNeighbors(*cell, group);
      if (group.size() > 2) removal.insert(removal.end(), group.begin(), group.end());
    }
  if (!removal.empty()) {
    IsFindWhatToDelete = true;
    startSequence(DeleteAllMinosInGroup_Coroutine(std::move(removal)));
    return;
  }
  score = engine::saturatingAdd(score, scoreForMinoLand);
  if (scoreHud) scoreHud->text = std::to_string(score);
  startSequence(ScoreScale());
  if (SoundController::isSound && soundController) soundController->Play_Block_Move();
  ShowNewHiScoreSign();
  if (globalX > 0) startSequence(CheckSpawnInstances_Coroutine());
}

void BlockInGame::FindAndAddNeighbors(engine::GameObject& currentMino,
                                      std::vector<engine::ObjectRef>& currentMinoGroup) {
  if (contains(currentMinoGroup, currentMino)) return;
  currentMinoGroup.push_back(currentMino.ref());
  engine::Vec2 at = Round(currentMino.position().xy());
  static constexpr int kDirections[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};  // down, up, right, left
  for (const auto& d : kDirections) {
    int x = static_cast<int>(at.x) + d[0], y = static_cast<int>(at.y) + d[1];
    if (!GridIsEmpty(x, y) && MinoColorMatches(x, y, currentMino))
      FindAndAddNeighbors(*grid[static_cast<size_t>(x)][static_cast<size_t>(y)], currentMinoGroup);
  }
}

bool BlockInGame::MinoColorMatches(int x, int y, engine::GameObject& mino) const {
  if (x <= -1 || y <= -1 || x >= gridWidth || y >= gridHeight) return false;
  engine::GameObject* cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
  return cell && colourOf(*cell) == colourOf(mino);
}

engine::Task BlockInGame::DeleteAllMinosInGroup_Coroutine(std::vector<engine::ObjectRef> deleteGroup) {
  score = engine::saturatingAdd(score, scoreForMinoLand);
  const size_t n = deleteGroup.size();
  scoreAdd = n <= 4 ? scoreForOneMino_01 : n <= 6 ? scoreForOneMino_02 : n <= 8 ? scoreForOneMino_03 : scoreForOneMino_04;
  for (const engine::ObjectRef& cell : deleteGroup) {
    co_await engine::WaitSeconds{kRemovalStepSeconds};
    // A cell a later placement's removal took first earns nothing here and leaves its place
    // alone: it was paid where it went.
    engine::GameObject* mino = cell.get();
    if (!mino || mino->markedForDestruction()) continue;
    score = engine::saturatingAdd(score, scoreAdd);
    DeleteMino(*mino);
  }
  if (scoreHud) scoreHud->text = std::to_string(score);
  startSequence(ScoreScale());
  ShowNewHiScoreSign();
  if (SoundController::isSound && soundController) soundController->Play_LineDelete();
  co_await engine::NextFrame{};
  IsFindWhatToDelete = false;
  startSequence(Check_For_Error_Minos_Coroutine());
  startSequence(CheckSpawnInstances_Coroutine());
}

void BlockInGame::DeleteMino(engine::GameObject& mino) {
  engine::Vec2 cell = Round(mino.position().xy());
  int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  bool onBoard = x >= 0 && y >= 0 && x < gridWidth && y < gridHeight;
  if (onBoard) {
    ParticleSpawn(x, y);
    auto& entry = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    if (entry.get() == &mino) entry = {};
  }
  engine().destroy(&mino);
}

}  // namespace game
