#include "game/keyboard/screen_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/input/hit_area.h"
#include "game/menus/push_button.h"

namespace game {

namespace {

engine::Vec2 centreOf(const engine::HitArea& area) { return area.gameObject().transformPoint(area.offset); }

}  // namespace

bool ReachableNow(const engine::World& world, const engine::HitArea& area) {
  if (!area.enabled() || !area.gameObject().activeInHierarchy()) return false;
  return engine::pickHitArea(world, centreOf(area)) == &area;
}

std::vector<PushButton*> FrontmostButtons(const engine::World& world) {
  std::vector<PushButton*> buttons;
  for (engine::Component* c : world.componentsInCreationOrder()) {
    auto* button = dynamic_cast<PushButton*>(c);
    if (!button || !button->enabled()) continue;
    const auto* area = button->gameObject().getComponent<engine::HitArea>();
    if (area && ReachableNow(world, *area)) buttons.push_back(button);
  }
  // Buttons less than half a unit apart in height read as one row.
  auto row = [](const PushButton* b) { return std::lround(b->gameObject().position().y * 2); };
  std::stable_sort(buttons.begin(), buttons.end(), [&](const PushButton* a, const PushButton* b) {
    if (row(a) != row(b)) return row(a) > row(b);
    return a->gameObject().position().x < b->gameObject().position().x;
  });
  return buttons;
}

}  // namespace game
