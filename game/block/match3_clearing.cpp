// Match3 variant: every side-connected group of three or more cells of one colour clears,
// cell by cell; nothing falls afterwards.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/block/board_snapshot.h"
#include "game/haptics/vibration.h"
#include "game/sound/sound_controller.h"

namespace game {

namespace {

constexpr double kRemovalStepSeconds = 0.03;

// One flag a cell, by the cell's index in the snapshot: a byte each, which the flood fill reads
// and sets more cheaply than packed bits.
using Marks = std::vector<unsigned char>;

// Adds the cell and, depth first, every cell of its colour side-connected to it to `group`
// (`inGroup` marks its members): the neighbours down, up, right and left of the place the
// cell's own position rounds to.
void FindAndAddNeighbors(const BoardSnapshot& board, int cell, std::vector<int>& group, Marks& inGroup) {
  if (inGroup[static_cast<size_t>(cell)]) return;
  inGroup[static_cast<size_t>(cell)] = true;
  group.push_back(cell);
  const BoardSnapshot::Cell& at = board.cells[static_cast<size_t>(cell)];
  static constexpr int kDirections[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};  // down, up, right, left
  for (const auto& d : kDirections) {
    const int x = at.placeX + d[0], y = at.placeY + d[1];
    if (!board.filled(x, y)) continue;
    const int neighbour = board.index(x, y);
    if (board.cells[static_cast<size_t>(neighbour)].colour == at.colour)
      FindAndAddNeighbors(board, neighbour, group, inGroup);
  }
}

}  // namespace

BlockInGame::ColourGroups BlockInGame::CellsInColourGroups() const {
  const BoardSnapshot board = BoardSnapshot::Coloured(grid);
  Marks inRemoval(board.cells.size()), inGroup(board.cells.size());
  ColourGroups removal;
  std::vector<int> group;
  for (int y = gridHeight() - 1; y >= 0; --y)
    for (int x = 0; x < gridWidth(); ++x) {
      const int cell = board.index(x, y);
      if (!board.cells[static_cast<size_t>(cell)].object || inRemoval[static_cast<size_t>(cell)]) continue;
      // A cell of a group of one or two is searched again from each of its partners.
      FindAndAddNeighbors(board, cell, group, inGroup);
      if (group.size() > 2) removal.count += 1;
      for (int member : group) {
        inGroup[static_cast<size_t>(member)] = false;
        if (group.size() > 2) {
          inRemoval[static_cast<size_t>(member)] = true;
          removal.cells.push_back(board.cells[static_cast<size_t>(member)].object->ref());
        }
      }
      group.clear();
    }
  return removal;
}

void BlockInGame::FindWhatToDelete() {
  ColourGroups removal = CellsInColourGroups();
  if (!removal.cells.empty()) {
    IsFindWhatToDelete = true;
    tally.cleared += removal.count;
    startSequence(DeleteAllMinosInGroup_Coroutine(std::move(removal.cells)));
    return;
  }
  score = engine::saturatingAdd(score, scoreForMinoLand);
  if (scoreHud) scoreHud->text = std::to_string(score);
  startSequence(ScoreScale());
  if (soundController) soundController->Play_Block_Move();
  Vibrate(engine(), Pulse::Placement);
  ShowNewHiScoreSign();
  if (globalX > 0) startSequence(CheckSpawnInstances_Coroutine());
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
  if (soundController) soundController->Play_LineDelete();
  Vibrate(engine(), Pulse::Clear);
  co_await engine::NextFrame{};
  IsFindWhatToDelete = false;
  startSequence(Check_For_Error_Minos_Coroutine());
  startSequence(CheckSpawnInstances_Coroutine());
}

void BlockInGame::DeleteMino(engine::GameObject& mino) {
  engine::Vec2 cell = Round(mino.position().xy());
  int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  if (CheckIsInsideGrid(cell)) {
    ParticleSpawn(x, y);
    auto& entry = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    if (entry.get() == &mino) entry = {};
  }
  engine().destroy(&mino);
}

}  // namespace game
