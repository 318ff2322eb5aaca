// Dragging a tray piece and dropping it on the board.
#include "game/block/block_tetromino.h"

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/preview/block_landing_preview.h"
#include "game/sound/sound_controller.h"

namespace game {

namespace {

constexpr float kLift = 3.5f;           // cells above the slot while dragged
constexpr float kDraggedDepth = -1.0f;  // in front of the board
constexpr float kDraggedMinoScale = 0.85f;

// Sets only the children's own scale and leaves their local positions alone, so the mino centres,
// and with them the cells they round to, do not move.
void scaleMinos(engine::GameObject& piece, float scale) {
  for (engine::GameObject* mino : piece.children()) mino->setLocalScale({scale, scale, scale});
}

}  // namespace

void BlockTetromino::start() {
  soundController = world().findObjectOfType<SoundController>();
  blockInGame = world().findObjectOfType<BlockInGame>();
  landingPreview = world().findObjectOfType<BlockLandingPreview>();
  // The slot is wherever the piece stands when start runs, so it has to be placed and scaled
  // before then. Lift rises from this position and PutBack returns to it.
  spawnPosition = gameObject().position();
  spawnScale = gameObject().localScale();
}

// The world point under the pointer at the depth the piece had at the press.
static engine::Vec3 pointerWorld(const engine::Engine& engine, const engine::PointerEvent& event,
                                 float screenDepth) {
  engine::Camera* camera = engine.mainCamera();
  float cameraZ = camera ? camera->gameObject().position().z : 0.0f;
  return {event.world.x, event.world.y, cameraZ + screenDepth};
}

void BlockTetromino::Lift() {
  gameObject().setLocalScale({1, 1, 1});
  ScaleDownEachMino();
  gameObject().setPosition({spawnPosition.x, spawnPosition.y + kLift, kDraggedDepth});
}

void BlockTetromino::HoldAt(engine::Vec2 at) {
  // The piece's origin goes right on the point, without the offset that a pointer drag adds.
  gameObject().setPosition({at.x, at.y, kDraggedDepth});
  if (landingPreview) landingPreview->Show(gameObject());
}

void BlockTetromino::onPointerDown(const engine::PointerEvent& event) {
  engine::Camera* camera = engine().mainCamera();
  if (!camera) return;
  engine::Vec3 at = gameObject().position();
  engine::Vec2 screen = camera->worldToScreen(at.xy());
  // Read before Lift, which changes the depth: the z kept here is the piece's distance from the
  // camera while still in its slot.
  screenPoint = {screen.x, screen.y, at.z - camera->gameObject().position().z};
  Lift();
  // Measured after Lift, so the rise is part of the offset and the drag keeps it. With the slot at
  // y -3 and the press at y -3.2, the piece rises to 0.5 and the offset is 3.7; a pointer at y 2
  // then holds the piece at 5.7. The z part likewise keeps it at kDraggedDepth.
  offset = gameObject().position() - pointerWorld(engine(), event, screenPoint.z);
  if (landingPreview) landingPreview->Show(gameObject());
}

void BlockTetromino::onPointerDrag(const engine::PointerEvent& event) {
  gameObject().setPosition(pointerWorld(engine(), event, screenPoint.z) + offset);
  if (landingPreview) landingPreview->Show(gameObject());
}

void BlockTetromino::onPointerUp(const engine::PointerEvent&) { Drop(); }

void BlockTetromino::Drop() {
  if (landingPreview) landingPreview->Hide();
  BlockInGame* game = blockInGame.get();
  if (!game) return;
  if (CheckIsValidPosition()) {
    game->Place(gameObject());
  } else {
    PutBack();
    if (soundController) soundController->Play_Block_BadMove();
  }
}

void BlockTetromino::PutBack() {
  // Hidden here as well as in Drop, because PutBack can be called without a drop.
  if (landingPreview) landingPreview->Hide();
  gameObject().setPosition(spawnPosition);
  gameObject().setLocalScale(spawnScale);
  ScaleUpEachMinoToSpawnSize();
}

bool BlockTetromino::CheckIsValidPosition() const {
  const BlockInGame* game = blockInGame.get();
  return game && game->CheckIsValidPosition(gameObject());
}

void BlockTetromino::ScaleDownEachMino() { scaleMinos(gameObject(), kDraggedMinoScale); }

void BlockTetromino::ScaleUpEachMinoToSpawnSize() { scaleMinos(gameObject(), kTrayMinoScale); }

}  // namespace game
