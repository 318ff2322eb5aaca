// The brick game's supply of pieces: the preview piece is promoted to the entry cell of the
// board and a new preview piece is made (on the first spawn of a game both are made afresh).
#include <string>

#include "engine/engine.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/brick/brick_inv_tetromino.h"
#include "game/pieces/brick_spawn_offsets.h"
#include "game/pieces/piece_names.h"

namespace game {

namespace {
constexpr double kSpawnDelaySeconds = 0.05;
// The two scales multiply: a preview mino shows at 7 x 0.9 = 6.3 times its size, within its
// group's own scale.
constexpr float kPreviewPieceScale = 7, kPreviewMinoScale = 0.9f;

void setScaleOfPieceAndMinos(engine::GameObject& piece, float pieceScale, float minoScale) {
  piece.setLocalScale({pieceScale, pieceScale, pieceScale});
  for (engine::GameObject* mino : piece.children()) mino->setLocalScale({minoScale, minoScale, minoScale});
}

void putIntoPlay(engine::GameObject& piece) {
  if (auto* drive = piece.getComponent<BrickInvTetromino>()) drive->setEnabled(true);
}
}  // namespace

engine::Task BrickInvInGame::SpawnNextTetromino() {
  co_await engine::WaitSeconds{kSpawnDelaySeconds};
  // Tested after the wait, because the game can end during it.
  if (brickInvInGame_bool) {
    if (gameStarted) {
      if (previewTetromino) {
        // Local scale counts from the parent, so the new parent comes first. The piece is at scale
        // 1 and on its entry cell before its drive is enabled.
        previewTetromino->setParent(tetromino_Falling_gr.get(), true);
        ScaleUPPreviewTetromino();
        RePositionSpawnTetromino(*previewTetromino);
        nextTetromino = previewTetromino;
        putIntoPlay(*nextTetromino);
      }
    } else {
      gameStarted = true;
      const std::string key = GetRandomTetromino();
      // Without a table no piece comes; the difficulty fallback at creation keeps one set.
      if (!key.empty()) {
        engine::GameObject& piece = MakeTetromino(key, tetromino_Falling_gr.get(), spawnTetrominoPosition);
        nextTetromino = piece;
        GetRandomMinoForTetromino(piece);
        RePositionSpawnTetromino(piece);
        putIntoPlay(piece);
      }
    }
    // Until this call previewTetromino still names the piece just promoted.
    MakePreviewTetromino();
  }
  MemoryCleanUp();
}

// The name is stripped by WithoutClone because it serves as a key later: for the entry position,
// for the preview shift and, in a kept game, for making the piece again.
engine::GameObject& BrickInvInGame::MakeTetromino(const std::string& key, engine::GameObject* group, engine::Vec2 at) {
  engine::GameObject& piece = engine().instantiate(key, group, engine::Vec3{at.x, at.y, 0}, 0.0f);
  piece.setName(WithoutClone(piece.name()));
  return piece;
}

void BrickInvInGame::MakePreviewTetromino() {
  const std::string key = GetRandomTetromino();
  // An empty ref also makes StandsStill false, so a game without a preview is not kept.
  if (key.empty()) {
    previewTetromino = {};
    return;
  }
  previewTetromino = MakeTetromino(key, tetromino_Preview_gr.get(), previewTetrominoPosition);
  GetRandomMinoForTetromino(*previewTetromino);
  ArrangePreviewTetromino();
}

// The local position is zeroed first because RePositionPreviewTetromino adds its shift to the
// position it finds; without that, the place given at creation would be counted in. The preview
// must exist, as the ref is used unchecked.
void BrickInvInGame::ArrangePreviewTetromino() {
  previewTetromino->setLocalPosition({0, 0, 0});
  RePositionPreviewTetromino(*previewTetromino);
  ScaleDownPreviewTetromino();
}

// A name with no entry position leaves the piece where it is; a first piece then stays at
// spawnTetrominoPosition, where it was made.
void BrickInvInGame::RePositionSpawnTetromino(engine::GameObject& instant) {
  if (auto at = BrickEntryPosition(instant.name(), spawnTetrominoPosition)) instant.setPosition(*at);
}

void BrickInvInGame::RePositionPreviewTetromino(engine::GameObject& instant) {
  const engine::Vec2 shift = BrickPreviewShift(instant.name());
  const engine::Vec3 p = instant.localPosition();
  instant.setLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
}

void BrickInvInGame::ScaleDownPreviewTetromino() {
  if (previewTetromino) setScaleOfPieceAndMinos(*previewTetromino, kPreviewPieceScale, kPreviewMinoScale);
}

void BrickInvInGame::ScaleUPPreviewTetromino() {
  if (previewTetromino) setScaleOfPieceAndMinos(*previewTetromino, 1, 1);
}

void BrickInvInGame::MemoryCleanUp() { engine().requestMemoryReclaim(); }

engine::Task BrickInvInGame::InstatiatePrefabsInStart() {
  co_await engine::WaitSeconds{0.1};
  engine().instantiate(particleEffect, nullptr, engine::Vec3{0, 0, 10}, 0.0f);
}

}  // namespace game
