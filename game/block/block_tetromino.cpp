// Dragging a tray piece and dropping it on the board.
#include "game/block/block_tetromino.h"

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "game/block/block_in_game.h"
#include "game/block/landing.h"
#include "game/board/brick_inv_mino.h"
#include "game/board/settled_cell.h"
#include "game/hud/sign_fit.h"
#include "game/modes/game_mode.h"
#include "game/preview/block_landing_preview.h"
#include "game/sound/sound_controller.h"

namespace game {

namespace {

constexpr float kLift = 3.5f;           // cells above the slot while dragged
constexpr float kDraggedDepth = -1.0f;  // in front of the board
constexpr float kDraggedMinoScale = 0.85f;
constexpr float kCongratulationDepth = -0.9f;
constexpr const char* kCongratulations[] = {"prefab/pozdr_1_line", "prefab/pozdr_2_line",
                                            "prefab/pozdr_3_line", "prefab/pozdr_4_line",
                                            "prefab/pozdr_5_line", "prefab/pozdr_6_line"};

void scaleMinos(engine::GameObject& piece, float scale) {
  for (engine::GameObject* mino : piece.children()) mino->setLocalScale({scale, scale, scale});
}

}  // namespace

void BlockTetromino::start() {
  soundController = world().findObjectOfType<SoundController>();
  blockInGame = world().findObjectOfType<BlockInGame>();
  landingPreview = world().findObjectOfType<BlockLandingPreview>();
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

void BlockTetromino::onPointerDown(const engine::PointerEvent& event) {
  engine::Camera* camera = engine().mainCamera();
  if (!camera) return;
  engine::Vec3 at = gameObject().position();
  engine::Vec2 screen = camera->worldToScreen(at.xy());
  screenPoint = {screen.x, screen.y, at.z - camera->gameObject().position().z};
  gameObject().setLocalScale({1, 1, 1});
  ScaleDownEachMino();
  gameObject().setPosition({spawnPosition.x, spawnPosition.y + kLift, kDraggedDepth});
  offset = gameObject().position() - pointerWorld(engine(), event, screenPoint.z);
  if (landingPreview) landingPreview->Show(gameObject());
}

void BlockTetromino::onPointerDrag(const engine::PointerEvent& event) {
  gameObject().setPosition(pointerWorld(engine(), event, screenPoint.z) + offset);
  if (landingPreview) landingPreview->Show(gameObject());
}

void BlockTetromino::onPointerUp(const engine::PointerEvent&) {
  if (landingPreview) landingPreview->Hide();
  BlockInGame* game = blockInGame.get();
  if (!game) return;
  if (CheckIsValidPosition()) {
    MathfRoundPosition();
    if (GameMode::Global_Match3_Bool) {
      game->FindWhatToDelete();
    } else {
      game->DeleteRow();
      game->DeleteStolb();
      bool lines = game->IsFullRowAtBool || game->IsFullStolbAtBool;
      if (SoundController::isSound && !lines && soundController) soundController->Play_Block_Move();
      // Otherwise the clearing, or the new deal, starts the moves check when it is over.
      if (!lines && game->DelCount == 0 && game->globalX > 0)
        game->startSequence(game->CheckSpawnInstances_Coroutine());
      game->UpdateScore();
      PozdravlenieShow();
    }
    game->ReSpawnNextTetromino();
    engine().destroy(&gameObject());
  } else {
    gameObject().setPosition(spawnPosition);
    gameObject().setLocalScale(spawnScale);
    ScaleUpEachMinoToSpawnSize();
    if (SoundController::isSound && soundController) soundController->Play_Block_BadMove();
  }
}

bool BlockTetromino::CheckIsValidPosition() const {
  const BlockInGame* game = blockInGame.get();
  return game && game->CheckIsValidPosition(gameObject());
}

void BlockTetromino::MathfRoundPosition() {
  BlockInGame& game = *blockInGame;
  if (auto* area = gameObject().getComponent<engine::HitArea>()) area->setEnabled(false);
  gameObject().setPosition(SnappedPosition(gameObject()));
  for (const LandingCell& landing : CellsTakenAtSnap(game, gameObject())) {
    engine::GameObject& mino = *landing.mino;
    const auto* source = mino.getComponent<BrickInvMino>();
    engine::GameObject& boardCell = MakeSettledCell(engine(), game.tetromino_Pole_gr.get(), mino.position(),
                                                    game.minoSpritePool, source ? source->minoIndex : 0);
    game.grid[static_cast<size_t>(landing.cell.x)][static_cast<size_t>(landing.cell.y)] = boardCell.ref();
  }
  game.globalXSum();
}

void BlockTetromino::ScaleDownEachMino() { scaleMinos(gameObject(), kDraggedMinoScale); }

void BlockTetromino::ScaleUpEachMinoToSpawnSize() { scaleMinos(gameObject(), kTrayMinoScale); }

void BlockTetromino::PozdravlenieShow() {
  BlockInGame& game = *blockInGame;
  engine::Vec3 at = gameObject().position();
  float a = at.x, b = at.y;
  // Kept off the very edge; the same limits on every board. The sign is then made as small as
  // it must be for every letter to stay on screen.
  if (at.x < 1) a = at.x + 1;
  if (at.x > 8) a = at.x - 1;
  if (at.y < 1) b = at.y + 1;
  if (at.y > 8) b = at.y - 1;
  engine::Vec3 place{a, b, kCongratulationDepth};
  int lines = game.numberOfRowsThisTurn;
  if (lines >= 2 && lines <= 6) engine().instantiate(game.particle_pozdr, nullptr, place, 0.0f);
  if (lines >= 1 && lines <= 6)
    FitSignInsideScreen(engine(), engine().instantiate(kCongratulations[lines - 1], nullptr, place, 0.0f));
  game.numberOfRowsThisTurn = 0;
}

}  // namespace game
