#include "game/statistics/score_chart.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
constexpr size_t kFewestSlots = 10;
constexpr float kBarOfSlot = 0.7f;  // the rest of a bar's slot is the gap to the next
constexpr float kSliver = 0.08f;    // world units
}  // namespace

void DrawScoreChart(engine::GameObject& bars, const std::vector<int>& scores, int best, engine::Vec2 size,
                    engine::Color bar, engine::Color bestBar) {
  // With more scores than bars, the last ones.
  const size_t shown = std::min(scores.size(), bars.childCount()), first = scores.size() - shown;
  const float slot = size.x / float(std::max(shown, kFewestSlots));
  const float left = (size.x - slot * float(shown)) / 2;
  for (size_t i = 0; i < bars.childCount(); ++i) {
    engine::GameObject& object = *bars.child(i);
    object.setActive(i < shown);
    auto* sprite = object.getComponent<engine::SpriteRenderer>();
    if (i >= shown || !sprite) continue;
    const int score = scores[first + i];
    const float share = best > 0 ? std::clamp(float(score) / float(best), 0.0f, 1.0f) : 0.0f;
    const float height = std::max(size.y * share, kSliver);
    sprite->size = {slot * kBarOfSlot, height};
    sprite->color = score >= best ? bestBar : bar;
    object.setLocalPosition({left + slot * (float(i) + 0.5f), height / 2, 0});
  }
}

}  // namespace game
