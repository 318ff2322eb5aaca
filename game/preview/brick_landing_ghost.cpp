/*
 * Works out each frame where the brick piece would stop if pushed up, and draws one tinted outline
 * per mino there. The sequence begun in start calls refresh, which takes its points from
 * LandingPoints and matches them with the piece's children by index. LandingPoints tries rows by
 * moving the live piece itself, so it has to put the piece back before anything else reads its
 * position.
 */
#include "game/preview/brick_landing_ghost.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/brick/brick_inv_tetromino.h"

namespace game {

namespace {

// Behind the piece in play and the settled cells, in front of the empty slots.
constexpr float kGhostDepth = 0.8f;
constexpr float kGhostAlpha = 0.75f;

}  // namespace

void BrickLandingGhost::awake() { brickInvInGame_ = world().findObjectOfType<BrickInvInGame>(); }

void BrickLandingGhost::start() { startSequence(follow()); }

engine::Task BrickLandingGhost::follow() {
  // Sequences resume after every component's update: the piece has moved for this frame.
  for (;;) {
    refresh();
    co_await engine::NextFrame{};
  }
}

std::vector<engine::Vec2> BrickLandingGhost::LandingPoints() const {
  const BrickInvInGame* game = brickInvInGame_.get();
  if (!game || !game->brickInvInGame_bool) return {};
  engine::GameObject* piece = game->nextTetromino.get();
  auto* moving = piece ? piece->getComponent<BrickInvTetromino>() : nullptr;
  // A piece that is disabled, landed or about to be destroyed is no longer in play, so it yields
  // no points.
  if (!moving || !moving->enabled() || moving->landed || piece->markedForDestruction()) return {};
  // Pushed up a row at a time, as the up move does, while the piece still fits; then put back.
  const engine::Vec3 start = piece->localPosition();
  engine::Vec3 settle = start;
  // The loop ends at the first row that fails the fit test. From y = 3, with 4 and 5 fitting and 6
  // not, settle ends at 5; if 4 already fails, settle stays at 3 and the outline lies on the piece
  // itself.
  for (engine::Vec3 next{start.x, start.y + 1, start.z};; next.y += 1) {
    piece->setLocalPosition(next);
    if (!moving->CheckIsValidPosition()) break;
    settle = next;
  }
  // The piece still stands on the row that failed, so it returns to the last fitting one before
  // the minos' world positions are read.
  piece->setLocalPosition(settle);
  std::vector<engine::Vec2> points;
  for (engine::GameObject* mino : piece->children()) points.push_back(BrickInvInGame::Round(mino->position().xy()));
  // Restoring the start position undoes the trial moves; without it, every frame's refresh would
  // push the piece up.
  piece->setLocalPosition(start);
  return points;
}

void BrickLandingGhost::refresh() {
  const std::vector<engine::Vec2> points = LandingPoints();
  const BrickInvInGame* game = brickInvInGame_.get();
  std::vector<engine::GameObject*> minos;
  // Non-empty points prove that both the game and its piece exist, so neither is tested again.
  // LandingPoints walks the same child list, which makes minos[i] the source of points[i].
  if (!points.empty()) minos = game->nextTetromino->children();
  for (size_t i = 0; i < points.size(); ++i) {
    if (i >= marks_.size()) {
      engine::GameObject& made = world().createObject("landing_outline", &gameObject());
      made.addComponent<engine::SpriteRenderer>().sprite = outline;
      marks_.push_back(made.ref());
    }
    engine::GameObject& mark = *marks_[i];
    mark.setActive(true);
    mark.setPosition({points[i].x, points[i].y, kGhostDepth});
    const auto* colour = minos[i]->getComponent<BrickInvMino>();
    const int index = colour ? colour->minoIndex : 0;
    engine::Color tint = index >= 0 && size_t(index) < game->ParticleColors.size()
                             ? game->ParticleColors[size_t(index)]
                             : engine::Color{};
    // The alpha is set last, so it replaces whatever alpha the chosen colour carries.
    tint.a = kGhostAlpha;
    mark.getComponent<engine::SpriteRenderer>()->color = tint;
  }
  // With no points this switches off the whole pool, so the outline vanishes when play stops.
  for (size_t i = points.size(); i < marks_.size(); ++i)
    if (engine::GameObject* mark = marks_[i].get()) mark->setActive(false);
}

}  // namespace game
