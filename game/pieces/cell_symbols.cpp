#include "game/pieces/cell_symbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

// Just in front of the cell it marks.
constexpr float kSymbolDepth = -0.05f;
// A symbol covers half its cell, or more where that would leave its face under kLeastFace
// pixels high, up to kMostOfACell. The faces of the symbol pictures stand at least kFaceShare
// of the picture's height (tools/make_sprites.cpp).
constexpr float kShareOfABigCell = 0.5f, kMostOfACell = 0.9f;
constexpr float kLeastFace = 14.5f, kFaceShare = 0.82f;

void fit(engine::SpriteRenderer& picture) {
  const engine::GameObject* cell = picture.gameObject().parent();
  const engine::Camera* camera = picture.engine().mainCamera();
  if (!cell || !camera) return;
  const float pixelsPerUnit = picture.engine().screenSize().y / (2 * camera->orthographicSize);
  const float share = SymbolShareOfCell(std::fabs(cell->lossyScale().y) * pixelsPerUnit);
  picture.size = {share, share};
}

engine::GameObject* symbolOf(engine::GameObject& cell) {
  for (engine::GameObject* child : cell.children())
    if (child->name() == CellSymbols::kChildName) return child;
  return nullptr;
}

// The symbol of a colour's picture: "sprites/cell_<n>.png" has "sprites/symbol_<n>.png", so a
// colour has the same symbol in both games, whatever order their pools list the colours in.
// "" for any other picture (the empty slot).
std::string symbolPathOf(const engine::Sprite& picture) {
  static const std::string kCell = "sprites/cell_", kPng = ".png";
  const std::string& path = picture.path;
  if (path.size() <= kCell.size() + kPng.size() || path.compare(0, kCell.size(), kCell) != 0 ||
      path.compare(path.size() - kPng.size(), kPng.size(), kPng) != 0)
    return "";
  const std::string colour = path.substr(kCell.size(), path.size() - kCell.size() - kPng.size());
  if (colour.find_first_not_of("0123456789") != std::string::npos) return "";
  return "sprites/symbol_" + colour + kPng;
}

}  // namespace

float SymbolShareOfCell(float cellPixels) {
  if (cellPixels <= 0) return kShareOfABigCell;
  return std::clamp(kLeastFace / (kFaceShare * cellPixels), kShareOfABigCell, kMostOfACell);
}

void SymbolPicture::update() { fit(*this); }

void PaintCell(engine::GameObject& cell, const std::vector<engine::Sprite>& pool, int index) {
  if (auto* mino = cell.getComponent<BrickInvMino>()) mino->minoIndex = index;
  const bool known = index >= 0 && size_t(index) < pool.size();
  if (auto* renderer = cell.getComponent<engine::SpriteRenderer>(); renderer && known)
    renderer->sprite = pool[static_cast<size_t>(index)];
  const std::string symbolPath = runState(cell.engine()).symbolsShown && known ? symbolPathOf(pool[static_cast<size_t>(index)]) : "";
  engine::GameObject* symbol = symbolOf(cell);
  if (symbolPath.empty()) {
    if (symbol) symbol->setActive(false);
    return;
  }
  if (!symbol) {
    symbol = &cell.world().createObject(CellSymbols::kChildName, &cell);
    symbol->setLocalPosition({0, 0, kSymbolDepth});
    symbol->addComponent<SymbolPicture>();
  }
  symbol->setActive(true);
  auto* picture = symbol->getComponent<SymbolPicture>();
  picture->sprite = cell.engine().assets().sprite(symbolPath);
  fit(*picture);
}

}  // namespace game
