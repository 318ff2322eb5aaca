// The block game's parts of the automation protocol's state dump, and the board of either game.
#include "engine/engine.h"
#include "game/automation/board_state.h"
#include "game/automation/game_state.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"

namespace game::automation {

namespace {

nlohmann::json pieceJson(const engine::GameObject& piece) {
  engine::Vec3 at = piece.position();
  return {{"name", piece.name()}, {"x", at.x}, {"y", at.y}, {"rotation", piece.rotation()},
          {"scale", piece.localScale().x}, {"minos", minosJson(piece)}};
}

}  // namespace

nlohmann::json board(engine::Engine& engine) {
  if (const auto* game = engine.world().findObjectOfType<BlockInGame>(); game && !game->grid.empty())
    return boardJson(game->grid, game->gridWidth, game->gridHeight);
  if (const auto* game = engine.world().findObjectOfType<BrickInvInGame>(); game && !game->grid.empty())
    return boardJson(game->grid, game->gridWidth, game->gridHeight);
  return nullptr;
}

nlohmann::json block(engine::Engine& engine) {
  const auto* game = engine.world().findObjectOfType<BlockInGame>();
  if (!game) return nullptr;
  nlohmann::json tray = nlohmann::json::array();
  if (const engine::GameObject* group = game->tetromino_Spawn_gr.get())
    for (engine::GameObject* piece : group->children()) tray.push_back(pieceJson(*piece));
  return {{"score", game->score}, {"globalX", game->globalX}, {"movesCount", game->movesCount},
          {"running", game->BlockInGame_bool}, {"tray", tray}};
}

}  // namespace game::automation
