/*
 * Draws a dragged piece's landing and the cells it would clear as two pools of marks parented to
 * this object. Show asks PlanLanding for the cells, feeds that plan to CellsClearedBy, then places
 * one mark per cell and switches off the pool's surplus. Marks are deactivated rather than
 * destroyed, so later calls reuse them. The two cell lists are refilled along with the marks,
 * which keeps the accessors in step with the picture.
 */
#include "game/preview/block_landing_preview.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/block/block_in_game.h"
#include "game/board/brick_inv_mino.h"
#include "game/pieces/cell_symbols.h"

namespace game {

namespace {

// In front of the empty slots and the placed cells, behind the dragged piece (-1).
constexpr float kLandingDepth = 0.3f;
// Smaller depths lie nearer the viewer, so the light covers the landing mark where both fall on
// one cell.
constexpr float kClearingDepth = 0.2f;
constexpr engine::Color kLandingTint{1, 1, 1, 0.45f};
constexpr engine::Color kClearingTint{1, 1, 1, 0.45f};
constexpr engine::Vec2 kClearingSize{0.86f, 0.86f};

}  // namespace

void BlockLandingPreview::awake() { blockInGame_ = world().findObjectOfType<BlockInGame>(); }

void BlockLandingPreview::Show(engine::GameObject& piece) {
  BlockInGame* game = blockInGame_.get();
  if (!game) return;
  const std::vector<LandingCell> landing = PlanLanding(*game, piece);
  clearing_ = CellsClearedBy(*game, piece, landing);
  // The list is emptied before refilling because Show runs on every drag and would otherwise pile
  // up old cells.
  landing_.clear();
  for (size_t i = 0; i < landing.size(); ++i) {
    const LandingCell& c = landing[i];
    landing_.push_back(c.cell);
    engine::GameObject& shown = mark(landingMarks_, i, "landing_mark");
    shown.setPosition({float(c.cell.x), float(c.cell.y), kLandingDepth});
    const auto* colour = c.mino->getComponent<BrickInvMino>();
    PaintCell(shown, game->minoSpritePool, colour ? colour->minoIndex : 0);
    shown.getComponent<engine::SpriteRenderer>()->color = kLandingTint;
  }
  // An empty plan makes this 0, which switches off every landing mark.
  hideFrom(landingMarks_, landing.size());
  for (size_t i = 0; i < clearing_.size(); ++i) {
    engine::GameObject& shown = mark(clearingMarks_, i, "clearing_mark");
    shown.setPosition({float(clearing_[i].x), float(clearing_[i].y), kClearingDepth});
    auto* sprite = shown.getComponent<engine::SpriteRenderer>();
    sprite->sprite = highlight;
    sprite->color = kClearingTint;
    sprite->size = kClearingSize;
  }
  hideFrom(clearingMarks_, clearing_.size());
}

void BlockLandingPreview::Hide() {
  landing_.clear();
  clearing_.clear();
  hideFrom(landingMarks_, 0);
  hideFrom(clearingMarks_, 0);
}

engine::GameObject& BlockLandingPreview::mark(std::vector<engine::ObjectRef>& pool, size_t i, const char* name) {
  // A call adds at most one mark, so indices must be asked for in rising order from 0, as both
  // loops in Show do.
  if (i >= pool.size()) {
    engine::GameObject& made = world().createObject(name, &gameObject());
    // Show dereferences the renderer without a test, so each new mark needs one from the start.
    made.addComponent<engine::SpriteRenderer>();
    pool.push_back(made.ref());
  }
  engine::GameObject& shown = *pool[i];
  // A reused mark may have been switched off by hideFrom.
  shown.setActive(true);
  return shown;
}

void BlockLandingPreview::hideFrom(std::vector<engine::ObjectRef>& pool, size_t first) {
  for (size_t i = first; i < pool.size(); ++i)
    if (engine::GameObject* shown = pool[i].get()) shown->setActive(false);
}

}  // namespace game
