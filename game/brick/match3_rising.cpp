// Match3 variant: after a landing every settled cell rises as far as it can toward the top row,
// then every side-connected group of four or more cells of one colour clears and the rest rise
// again, pass after pass, until a pass clears nothing; then the next piece comes.
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/haptics/vibration.h"
#include "game/sound/sound_controller.h"

namespace game {

namespace {

constexpr size_t kSmallestGroup = 4;
constexpr double kBeforePassSeconds = 0.15, kBeforeRiseSeconds = 0.1, kBetweenPassesSeconds = 0.15;

BrickInvMino* cellOf(const engine::ObjectRef& entry) {
  return entry ? entry->getComponent<BrickInvMino>() : nullptr;
}

bool contains(const std::vector<engine::ObjectRef>& list, const engine::GameObject& cell) {
  return std::any_of(list.begin(), list.end(), [&cell](const engine::ObjectRef& r) { return r.get() == &cell; });
}

}  // namespace

void BrickInvInGame::DropAllMinosDown() {
  for (int y = gridHeight() - 1; y >= 0; --y)
    for (int x = 0; x < gridWidth(); ++x)
      if (BrickInvMino* cell = cellOf(grid[static_cast<size_t>(x)][static_cast<size_t>(y)])) cell->DropToFloor();
}

bool BrickInvInGame::AnyFallingMinos() const {
  for (int y = 0; y < gridHeight(); ++y)
    for (int x = 0; x < gridWidth(); ++x)
      if (const BrickInvMino* cell = cellOf(grid[static_cast<size_t>(x)][static_cast<size_t>(y)]);
          cell && (cell->forcedDownwards || cell->activelyFalling))
        return true;
  return false;
}

bool BrickInvInGame::FindWhatToDelete() {
  std::vector<engine::ObjectRef> deleteList;
  int groups = 0;
  for (int y = gridHeight() - 1; y >= 0; --y)
    for (int x = 0; x < gridWidth(); ++x) {
      engine::GameObject* cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
      if (!cell || contains(deleteList, *cell)) continue;
      std::vector<engine::ObjectRef> group;
      FindAndAddNeighbors(*cell, group);
      if (group.size() < kSmallestGroup) continue;
      deleteList.insert(deleteList.end(), group.begin(), group.end());
      groups += 1;
    }
  if (deleteList.empty()) return false;
  tally.cleared += groups;
  DeleteAllMinosInGroup(deleteList);
  return true;
}

void BrickInvInGame::FindAndAddNeighbors(engine::GameObject& currentMino,
                                         std::vector<engine::ObjectRef>& currentMinoGroup) {
  // Depth first; a group holds at most the board's 216 cells, which bounds the recursion.
  if (contains(currentMinoGroup, currentMino)) return;
  currentMinoGroup.push_back(currentMino.ref());
  const engine::Vec2 at = Round(currentMino.position().xy());
  static constexpr int kDirections[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};  // down, up, right, left
  for (const auto& d : kDirections) {
    const int x = static_cast<int>(at.x) + d[0], y = static_cast<int>(at.y) + d[1];
    if (!GridIsEmpty(x, y) && MinoColorMatches(x, y, currentMino))
      FindAndAddNeighbors(*grid[static_cast<size_t>(x)][static_cast<size_t>(y)], currentMinoGroup);
  }
}

bool BrickInvInGame::MinoColorMatches(int x, int y, engine::GameObject& mino) const {
  if (!WithinBorders({float(x), float(y), 0})) return false;
  const BrickInvMino* there = cellOf(grid[static_cast<size_t>(x)][static_cast<size_t>(y)]);
  const BrickInvMino* own = mino.getComponent<BrickInvMino>();
  return there && own && there->minoIndex == own->minoIndex;
}

void BrickInvInGame::DeleteAllMinosInGroup(const std::vector<engine::ObjectRef>& deleteGroup) {
  // The rate per cell goes by every cell of the pass together: two groups of four are eight.
  const size_t n = deleteGroup.size();
  scoreAdd = n <= 4 ? scoreForOneMino_01 : n <= 6 ? scoreForOneMino_02 : n <= 8 ? scoreForOneMino_03 : scoreForOneMino_04;
  for (const engine::ObjectRef& cell : deleteGroup) {
    score = engine::saturatingAdd(score, scoreAdd);
    scoreCount = engine::saturatingAdd(scoreCount, scoreAdd);
    if (cell) DeleteMino(*cell);
  }
  if (scoreHud) scoreHud->text = std::to_string(score);
  startSequence(ScoreScale());
  ShowNewHiScoreSign();
  Update_Level_Speed();
  if (soundController) soundController->Play_LineDelete();
  Vibrate(engine(), Pulse::Clear);
}

void BrickInvInGame::DeleteMino(engine::GameObject& mino) {
  const engine::Vec2 at = Round(mino.position().xy());
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  const bool onBoard = CheckIsInsideGrid(at);
  if (onBoard) ParticleSpawn(x, y);
  engine().destroy(&mino);
  if (onBoard) GridClear(at.x, at.y);
}

engine::Task BrickInvInGame::CheckWhatToDo() {
  co_await engine::WaitUntil{[this] { return !AnyFallingMinos(); }};
  co_await engine::WaitSeconds{kBeforePassSeconds};
  if (FindWhatToDelete()) startSequence(DelayDelete());
  else startSequence(DelaySpawn());
}

engine::Task BrickInvInGame::DelayDelete() {
  co_await engine::WaitSeconds{kBeforeRiseSeconds};
  DropAllMinosDown();
  co_await engine::WaitUntil{[this] { return !AnyFallingMinos(); }};
  co_await engine::WaitSeconds{kBeforePassSeconds};
  if (FindWhatToDelete()) {
    co_await engine::WaitSeconds{kBetweenPassesSeconds};
    startSequence(DelayDelete());
  } else {
    startSequence(DelaySpawn());
  }
}

engine::Task BrickInvInGame::DelaySpawn() {
  // A pass made by this test removes what it finds, and no rise follows it.
  co_await engine::WaitUntil{[this] { return !AnyFallingMinos() && !FindWhatToDelete(); }};
  startSequence(SpawnNextTetromino());
}

}  // namespace game
