// A tray piece let go where it fits: its minos become board cells, the variant's clearing
// starts, the plain variant scores and congratulates the placement, and an empty tray is dealt
// again, all within the release.
#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "game/block/block_in_game.h"
#include "game/block/landing.h"
#include "game/board/brick_inv_mino.h"
#include "game/board/settled_cell.h"
#include "game/haptics/vibration.h"
#include "game/hud/sign_fit.h"
#include "game/sound/sound_controller.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

constexpr float kCongratulationDepth = -0.9f;
constexpr const char* kCongratulations[] = {"prefab/pozdr_1_line", "prefab/pozdr_2_line",
                                            "prefab/pozdr_3_line", "prefab/pozdr_4_line",
                                            "prefab/pozdr_5_line", "prefab/pozdr_6_line"};

}  // namespace

void BlockInGame::Place(engine::GameObject& piece) {
  MathfRoundPosition(piece);
  if (runState(engine()).Global_Match3_Bool) {
    FindWhatToDelete();
  } else {
    DeleteRow();
    DeleteStolb();
    tally.cleared += numberOfRowsThisTurn;
    bool lines = IsFullRowAtBool || IsFullStolbAtBool;
    if (!lines && soundController) soundController->Play_Block_Move();
    if (!lines) Vibrate(engine(), Pulse::Placement);
    // Otherwise the clearing, or the new deal, starts the moves check when it is over.
    if (!lines && DelCount == 0 && globalX > 0) startSequence(CheckSpawnInstances_Coroutine());
    UpdateScore();
    PozdravlenieShow(piece);
  }
  ReSpawnNextTetromino();
  engine().destroy(&piece);
}

void BlockInGame::MathfRoundPosition(engine::GameObject& piece) {
  if (auto* area = piece.getComponent<engine::HitArea>()) area->setEnabled(false);
  piece.setPosition(SnappedPosition(piece));
  for (const LandingCell& landing : CellsTakenAtSnap(*this, piece)) {
    engine::GameObject& mino = *landing.mino;
    const auto* source = mino.getComponent<BrickInvMino>();
    engine::GameObject& boardCell = MakeSettledCell(engine(), tetromino_Pole_gr.get(), mino.position(),
                                                    minoSpritePool, source ? source->minoIndex : 0);
    grid[static_cast<size_t>(landing.cell.x)][static_cast<size_t>(landing.cell.y)] = boardCell.ref();
  }
  globalXSum();
}

void BlockInGame::PozdravlenieShow(const engine::GameObject& piece) {
  engine::Vec3 at = piece.position();
  float a = at.x, b = at.y;
  // Kept off the very edge; the same limits on every board. The sign is then made as small as
  // it must be for every letter to stay on screen.
  if (at.x < 1) a = at.x + 1;
  if (at.x > 8) a = at.x - 1;
  if (at.y < 1) b = at.y + 1;
  if (at.y > 8) b = at.y - 1;
  engine::Vec3 place{a, b, kCongratulationDepth};
  int lines = numberOfRowsThisTurn;
  if (lines >= 2 && lines <= 6) engine().instantiate(particle_pozdr, nullptr, place, 0.0f);
  if (lines >= 1 && lines <= 6)
    FitSignInsideScreen(engine(), engine().instantiate(kCongratulations[lines - 1], nullptr, place, 0.0f));
  numberOfRowsThisTurn = 0;
}

}  // namespace game
