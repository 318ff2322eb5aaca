// The tray of three pieces under the board: dealing, counting, and the sweep of stray cells.
#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/block/tray_hit_area.h"
#include "game/pieces/deal_tables.h"
#include "game/pieces/mino_colouring.h"
#include "game/pieces/piece_names.h"
#include "game/pieces/tray_shift.h"
#include "game/modes/run_state.h"
#include "game/pieces/deal_random.h"

namespace game {

std::string BlockInGame::GetRandomTetromino() { return ChooseBlockPieceKey(engine()); }

void BlockInGame::GetRandomMinoForTetromino(engine::GameObject& tetromino) {
  spriteIndex = ColourPieceMinos(tetromino, minoSpritePool, minoSpritePool_DecreaseCount, PieceRandom(engine()));
}

void BlockInGame::randomRotation() {
  engine::Random& random = PieceRandom(engine());
  N1 = random.range(0, 3);
  N2 = random.range(0, 3);
  N3 = random.range(0, 3);
}

std::array<BlockInGame::TraySlot, 3> BlockInGame::TraySlots() {
  return {{{SpawnTetromino_01, SpawnTetrominoPosition_01, N1},
           {SpawnTetromino_02, SpawnTetrominoPosition_02, N2},
           {SpawnTetromino_03, SpawnTetrominoPosition_03, N3}}};
}

engine::ObjectRef BlockInGame::MakeTrayPiece(const std::string& key, const TraySlot& slot) {
  return engine::ObjectRef(&engine().instantiate(key, tetromino_Spawn_gr.get(),
                                                 engine::Vec3{slot.position.x, slot.position.y, 0},
                                                 float(slot.turns * 90)));
}

void BlockInGame::SpawnNextTetromino() {
  randomRotation();
  std::array<TraySlot, 3> slots = TraySlots();
  for (TraySlot& slot : slots) {
    std::string key = GetRandomTetromino();
    // No table for these flags: the slot stays empty rather than the game stopping.
    slot.piece = key.empty() ? engine::ObjectRef() : MakeTrayPiece(key, slot);
  }
  for (TraySlot& slot : slots)
    if (slot.piece) GetRandomMinoForTetromino(*slot.piece);
  ArrangeTray();
  globalX = 3;
  startSequence(MemoryCleanUp());
  bool clearing = runState(engine()).Global_Match3_Bool ? IsFindWhatToDelete : (IsFullRowAtBool || IsFullStolbAtBool);
  if (!clearing) startSequence(CheckSpawnInstances_Coroutine());
}

void BlockInGame::ArrangeTray() {
  RenameSpawnInstances();
  std::array<TraySlot, 3> slots = TraySlots();
  for (TraySlot& slot : slots)
    if (slot.piece) RePositionSpawnInstance(*slot.piece);
  ReScaleSpawnInstances();
  RotationEachMinoInTetrominoSpawnGr();
  // Each slot is as wide as the distance between two slots' centres less the gap kept between
  // neighbouring slots, so that no press falls in two.
  const float slotSide = SpawnTetrominoPosition_02.x - SpawnTetrominoPosition_01.x - kTraySlotGap;
  for (TraySlot& slot : slots)
    if (slot.piece) CoverTraySlot(*slot.piece, slot.position, slotSide);
  EnableComponentsInTetrominoSpawnGr();
}

void BlockInGame::RenameSpawnInstances() {
  if (!tetromino_Spawn_gr) return;
  for (engine::GameObject* piece : tetromino_Spawn_gr->children()) piece->setName(WithoutClone(piece->name()));
}

void BlockInGame::RePositionSpawnInstance(engine::GameObject& SpawnTetromino) {
  engine::Vec2 shift = TrayShift(SpawnTetromino.name(), SpawnTetromino.rotation(), reposition_delta);
  engine::Vec3 at = SpawnTetromino.position();
  SpawnTetromino.setPosition({at.x + shift.x, at.y + shift.y, at.z});
}

void BlockInGame::ReScaleSpawnInstances() {
  if (!tetromino_Spawn_gr) return;
  for (engine::GameObject* piece : tetromino_Spawn_gr->children()) {
    piece->setLocalScale(SpawnTetrominoScale);
    for (engine::GameObject* mino : piece->children())
      mino->setLocalScale({kTrayMinoScale, kTrayMinoScale, kTrayMinoScale});
  }
}

void BlockInGame::RotationEachMinoInTetrominoSpawnGr() {
  if (!tetromino_Spawn_gr) return;
  // The pictures stand upright whatever the piece's turn; the shape keeps its turn.
  for (engine::GameObject* piece : tetromino_Spawn_gr->children())
    for (engine::GameObject* mino : piece->children()) mino->setLocalRotation(-piece->rotation());
}

void BlockInGame::EnableComponentsInTetrominoSpawnGr() {
  if (!tetromino_Spawn_gr) return;
  for (engine::GameObject* piece : tetromino_Spawn_gr->children()) {
    if (auto* area = piece->getComponent<engine::HitArea>()) area->setEnabled(true);
    if (auto* drag = piece->getComponent<BlockTetromino>()) drag->setEnabled(true);
  }
}

void BlockInGame::ReSpawnNextTetromino() {
  if (globalX == 0) SpawnNextTetromino();
}

void BlockInGame::globalXSum() { globalX -= 1; }

engine::Task BlockInGame::MemoryCleanUp() {
  co_await engine::WaitSeconds{0.01};
  engine().requestMemoryReclaim();
}

engine::Task BlockInGame::Check_For_Error_Minos_Coroutine() {
  co_await engine::WaitSeconds{0.1};
  if (!tetromino_Pole_gr) co_return;
  const auto width = float(gridWidth()), height = float(gridHeight());
  for (engine::GameObject* cell : tetromino_Pole_gr->children()) {
    engine::Vec2 p = cell->position().xy();
    engine::Vec2 c = Round(p);
    bool offBoard = p.x <= -0.5f || p.x >= width + 0.5f || p.y <= -0.5f || p.y >= height + 0.5f;
    bool onBoard = p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
    // A cell that the board no longer knows at its place is a leftover: it goes. Just short of
    // the far edge (x above width - 0.5) the rounded cell lies past the board, which holds
    // nothing there either. Only a cell on the board has a place in the board to look at.
    bool known = onBoard && c.x < width && c.y < height &&
                 grid[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)];
    if (offBoard || (onBoard && !known)) engine().destroy(cell);
  }
}

engine::Task BlockInGame::InstatiatePrefabsInStart() {
  co_await engine::WaitSeconds{0.1};
  engine().instantiate(particleEffect, nullptr, engine::Vec3{0, 0, 10}, 0.0f);
}

}  // namespace game
