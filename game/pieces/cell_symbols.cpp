#include "game/pieces/cell_symbols.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/brick/brick_inv_mino.h"

namespace game {

namespace {

// One symbol for each dealt colour index.
constexpr int kSymbolCount = 8;
// Half a cell wide, just in front of the cell it marks.
constexpr engine::Vec2 kSymbolSize{0.5f, 0.5f};
constexpr float kSymbolDepth = -0.05f;

engine::GameObject* symbolOf(engine::GameObject& cell) {
  for (engine::GameObject* child : cell.children())
    if (child->name() == CellSymbols::kChildName) return child;
  return nullptr;
}

}  // namespace

void PaintCell(engine::GameObject& cell, const std::vector<engine::Sprite>& pool, int index) {
  if (auto* mino = cell.getComponent<BrickInvMino>()) mino->minoIndex = index;
  const bool known = index >= 0 && size_t(index) < pool.size();
  if (auto* renderer = cell.getComponent<engine::SpriteRenderer>(); renderer && known)
    renderer->sprite = pool[static_cast<size_t>(index)];
  engine::GameObject* symbol = symbolOf(cell);
  if (!CellSymbols::shown || index < 1 || index > kSymbolCount) {
    if (symbol) symbol->setActive(false);
    return;
  }
  if (!symbol) {
    symbol = &cell.world().createObject(CellSymbols::kChildName, &cell);
    symbol->setLocalPosition({0, 0, kSymbolDepth});
    symbol->addComponent<engine::SpriteRenderer>().size = kSymbolSize;
  }
  symbol->setActive(true);
  symbol->getComponent<engine::SpriteRenderer>()->sprite =
      cell.engine().assets().sprite("sprites/symbol_" + std::to_string(index) + ".png");
}

}  // namespace game
