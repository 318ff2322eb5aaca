// The block game's parts of the automation protocol's state dump.
#include "engine/engine.h"
#include "game/automation/game_state.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_mino.h"

namespace game::automation {

namespace {

int colourOf(const engine::GameObject& cell) {
  const auto* mino = cell.getComponent<BrickInvMino>();
  return mino ? mino->minoIndex : 0;
}

nlohmann::json pieceJson(const engine::GameObject& piece) {
  nlohmann::json minos = nlohmann::json::array();
  for (engine::GameObject* mino : piece.children()) {
    engine::Vec3 at = mino->position();
    minos.push_back({at.x, at.y, colourOf(*mino)});
  }
  engine::Vec3 at = piece.position();
  return {{"name", piece.name()}, {"x", at.x}, {"y", at.y}, {"rotation", piece.rotation()},
          {"scale", piece.localScale().x}, {"minos", minos}};
}

}  // namespace

nlohmann::json board(engine::Engine& engine) {
  const auto* game = engine.world().findObjectOfType<BlockInGame>();
  if (!game || game->grid.empty()) return nullptr;
  nlohmann::json rows = nlohmann::json::array();
  for (int y = 0; y < game->gridHeight; ++y) {
    nlohmann::json row = nlohmann::json::array();
    for (int x = 0; x < game->gridWidth; ++x) {
      const engine::GameObject* cell = game->grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
      row.push_back(cell ? colourOf(*cell) : 0);
    }
    rows.push_back(row);
  }
  return {{"width", game->gridWidth}, {"height", game->gridHeight}, {"cells", rows}};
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
