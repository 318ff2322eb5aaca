#include "game/pieces/mino_colouring.h"

#include "engine/render/sprite_renderer.h"
#include "game/modes/game_mode.h"
#include "game/brick/brick_inv_mino.h"

namespace game {

namespace {

void paintMino(engine::GameObject& mino, const std::vector<engine::Sprite>& pool, int index) {
  const engine::Sprite& picture = pool.at(index);
  if (auto* cell = mino.getComponent<BrickInvMino>()) cell->minoIndex = index;
  if (auto* renderer = mino.getComponent<engine::SpriteRenderer>()) renderer->sprite = picture;
}

}  // namespace

int ColourPieceMinos(engine::GameObject& tetromino, const std::vector<engine::Sprite>& minoSpritePool,
                     int minoSpritePool_DecreaseCount, engine::Random& random) {
  const int length = static_cast<int>(minoSpritePool.size());
  const bool match3 = GameMode::Global_Match3_Bool;
  int index = match3 ? 0 : random.range(1, length - 1);
  for (engine::GameObject* mino : tetromino.children()) {
    if (match3) index = random.range(1, length - minoSpritePool_DecreaseCount - 1);
    paintMino(*mino, minoSpritePool, index);
  }
  return index;
}

}  // namespace game
