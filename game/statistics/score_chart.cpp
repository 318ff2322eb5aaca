/*
 * Draws scores as bars in two stages: DrawScoreChart picks the last scores and turns each into a
 * share and a colour, and LayOutChartBars fits those to the children of `bars`, which are reused
 * rather than created.
 */
#include "game/statistics/score_chart.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
constexpr size_t kFewestSlots = 10;
constexpr float kBarOfSlot = 0.7f;  // the rest of a bar's slot is the gap to the next
constexpr float kSliver = 0.08f;    // world units
}  // namespace

void LayOutChartBars(engine::GameObject& bars, const std::vector<ChartBar>& shown, engine::Vec2 size) {
  const size_t count = std::min(shown.size(), bars.childCount());
  // Fewer than ten bars are centred: 4 bars in a width of 10 get slots of 1 and start at 3, the
  // first centred on 3.5.
  const float slot = size.x / float(std::max(count, kFewestSlots));
  const float left = (size.x - slot * float(count)) / 2;
  for (size_t i = 0; i < bars.childCount(); ++i) {
    engine::GameObject& object = *bars.child(i);
    object.setActive(i < count);
    auto* sprite = object.getComponent<engine::SpriteRenderer>();
    if (i >= count || !sprite) continue;
    const float height = std::max(size.y * std::clamp(shown[i].share, 0.0f, 1.0f), kSliver);
    sprite->size = {slot * kBarOfSlot, height};
    sprite->color = shown[i].color;
    object.setLocalPosition({left + slot * (float(i) + 0.5f), height / 2, 0});
  }
}

void DrawScoreChart(engine::GameObject& bars, const std::vector<int>& scores, int best, engine::Vec2 size,
                    engine::Color bar, engine::Color bestBar) {
  // With more scores than bars, the last ones.
  const size_t first = scores.size() - std::min(scores.size(), bars.childCount());
  std::vector<ChartBar> shown;
  for (size_t i = first; i < scores.size(); ++i) {
    const int score = scores[i];
    // A best of 0 would divide by zero, so the share is then 0; a score of 0 still equals that
    // best and takes its colour.
    shown.push_back({best > 0 ? float(score) / float(best) : 0.0f, score >= best ? bestBar : bar});
  }
  LayOutChartBars(bars, shown, size);
}

}  // namespace game
