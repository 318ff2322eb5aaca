/*
 * Gives a piece's minos their colours, either by drawing indices or by replaying a kept list, and
 * passes each index to PaintCell. ColourPoolProblem checks the list lengths in a scene entry that
 * the drawing relies on.
 */
#include "game/pieces/mino_colouring.h"

#include "engine/assets/field_codecs.h"
#include "game/pieces/cell_symbols.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

constexpr size_t kLargestDecreaseCount = 4;
// With 6 pictures and a decrease of 4, the Match3 draw runs from 1 to 6 - 4 - 1 = 1, which still
// leaves one colour; a pool of 5 would leave an empty range.
constexpr size_t kShortestSpritePool = kLargestDecreaseCount + 2;

}  // namespace

std::string ColourPoolProblem(const nlohmann::json& controllerEntry) {
  const size_t pictures = engine::listFieldLength(controllerEntry, "minoSpritePool");
  const size_t colours = engine::listFieldLength(controllerEntry, "ParticleColors");
  if (pictures < kShortestSpritePool)
    return "minoSpritePool lists " + std::to_string(pictures) + " pictures; the colour draws need at least " +
           std::to_string(kShortestSpritePool);
  if (colours < pictures)
    return "ParticleColors lists " + std::to_string(colours) + " colours, fewer than the " +
           std::to_string(pictures) + " pictures of minoSpritePool";
  return "";
}

int ColourPieceMinos(engine::GameObject& tetromino, const std::vector<engine::Sprite>& minoSpritePool,
                     int minoSpritePool_DecreaseCount, engine::Random& random) {
  const int length = static_cast<int>(minoSpritePool.size());
  const bool match3 = runState(tetromino.engine()).Global_Match3_Bool;
  // The plain variant draws once, before the loop, so a piece without minos still uses up a draw;
  // in Match3 it uses none.
  int index = match3 ? 0 : random.range(1, length - 1);
  for (engine::GameObject* mino : tetromino.children()) {
    if (match3) index = random.range(1, length - minoSpritePool_DecreaseCount - 1);
    PaintCell(*mino, minoSpritePool, index);
  }
  return index;
}

void PaintPieceMinos(engine::GameObject& tetromino, const std::vector<engine::Sprite>& minoSpritePool,
                     const std::vector<int>& colours) {
  // The shorter of the two lists ends the loop: surplus colours are ignored and surplus minos keep
  // the look they had.
  for (size_t m = 0; m < tetromino.childCount() && m < colours.size(); ++m)
    PaintCell(*tetromino.child(m), minoSpritePool, colours[m]);
}

}  // namespace game
