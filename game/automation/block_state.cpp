// The block game's parts of the automation protocol's state dump, and the board of either game.
#include <utility>

#include "engine/engine.h"
#include "game/automation/board_state.h"
#include "game/automation/game_state.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"

namespace game::automation {

namespace {

// The scale is given as one number, its x.
engine::DumpValue pieceJson(const engine::GameObject& piece) {
  engine::Vec3 at = piece.position();
  return engine::DumpValue::record()
      .set("name", piece.name())
      .set("x", at.x)
      .set("y", at.y)
      .set("rotation", piece.rotation())
      .set("scale", piece.localScale().x)
      .set("minos", minosJson(piece));
}

}  // namespace

// The block game is asked first, then the brick game. A controller whose grid still has width 0 is
// passed over, so a dump taken before set-up shows no board rather than an empty one.
engine::DumpValue board(engine::Engine& engine) {
  // A board has columns once its game's set-up has made it.
  if (const auto* game = engine.world().findObjectOfType<BlockInGame>(); game && game->grid.width() > 0)
    return boardJson(game->grid);
  if (const auto* game = engine.world().findObjectOfType<BrickInvInGame>(); game && game->grid.width() > 0)
    return boardJson(game->grid);
  return {};
}

engine::DumpValue block(engine::Engine& engine) {
  const auto* game = engine.world().findObjectOfType<BlockInGame>();
  if (!game) return {};
  engine::DumpValue tray = engine::DumpValue::list();
  // With no tray group the list stays empty, while a scene without the block game gives null for
  // the whole part.
  if (const engine::GameObject* group = game->tetromino_Spawn_gr.get())
    for (engine::GameObject* piece : group->children()) tray.add(pieceJson(*piece));
  // movesCount is what the last moves check left, or its initial 1 before the first; nothing is
  // counted afresh for the dump.
  return engine::DumpValue::record()
      .set("score", game->score)
      .set("globalX", game->globalX)
      .set("movesCount", game->movesCount)
      .set("running", game->BlockInGame_bool)
      .set("tray", std::move(tray));
}

}  // namespace game::automation
