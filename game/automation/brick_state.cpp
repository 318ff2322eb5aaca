// The brick game's parts of the automation protocol's state dump.
#include "engine/engine.h"
#include "game/automation/board_state.h"
#include "game/automation/game_state.h"
#include "game/brick/brick_inv_in_game.h"

namespace game::automation {

namespace {

nlohmann::json pieceJson(const engine::GameObject& piece, bool withPlace) {
  nlohmann::json out = {{"name", piece.name()}, {"minos", minosJson(piece)}};
  if (withPlace) {
    engine::Vec3 at = piece.position();
    out.update({{"x", at.x}, {"y", at.y}, {"rotation", piece.rotation()}});
  }
  return out;
}

}  // namespace

nlohmann::json brick(engine::Engine& engine) {
  const auto* game = engine.world().findObjectOfType<BrickInvInGame>();
  if (!game) return nullptr;
  // The piece in play is the one entered at the entry cell and not yet replaced by settled
  // cells; between a landing and the next spawn there is none.
  const engine::GameObject* piece = game->nextTetromino.get();
  if (piece && piece->markedForDestruction()) piece = nullptr;
  const engine::GameObject* preview = game->previewTetromino.get();
  if (preview == piece) preview = nullptr;
  return {{"score", game->score},
          {"speed", game->speed},
          {"fallSpeed", game->fallSpeed},
          {"isPaused", game->isPaused},
          {"running", game->brickInvInGame_bool},
          {"tetrominoLandCount", game->tetrominoLandCount},
          {"piece", piece ? pieceJson(*piece, true) : nlohmann::json(nullptr)},
          {"preview", preview ? pieceJson(*preview, false) : nlohmann::json(nullptr)}};
}

}  // namespace game::automation
