// The brick game's parts of the automation protocol's state dump.
#include "engine/engine.h"
#include "game/automation/board_state.h"
#include "game/automation/game_state.h"
#include "game/brick/brick_inv_in_game.h"

namespace game::automation {

namespace {

engine::DumpValue pieceJson(const engine::GameObject& piece, bool withPlace) {
  engine::DumpValue out = engine::DumpValue::record().set("name", piece.name()).set("minos", minosJson(piece));
  if (withPlace) {
    engine::Vec3 at = piece.position();
    out.set("x", at.x).set("y", at.y).set("rotation", piece.rotation());
  }
  return out;
}

}  // namespace

engine::DumpValue brick(engine::Engine& engine) {
  const auto* game = engine.world().findObjectOfType<BrickInvInGame>();
  if (!game) return {};
  // The piece in play is the one entered at the entry cell and not yet replaced by settled
  // cells; between a landing and the next spawn there is none.
  const engine::GameObject* piece = game->nextTetromino.get();
  if (piece && piece->markedForDestruction()) piece = nullptr;
  const engine::GameObject* preview = game->previewTetromino.get();
  if (preview == piece) preview = nullptr;
  return engine::DumpValue::record()
      .set("score", game->score)
      .set("speed", game->speed)
      .set("fallSpeed", game->fallSpeed)
      .set("isPaused", game->isPaused)
      .set("running", game->brickInvInGame_bool)
      .set("tetrominoLandCount", game->tetrominoLandCount)
      .set("piece", piece ? pieceJson(*piece, true) : engine::DumpValue())
      .set("preview", preview ? pieceJson(*preview, false) : engine::DumpValue());
}

}  // namespace game::automation
