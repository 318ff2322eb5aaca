#include "game/access/screen_buttons.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "game/brick/b_pause.h"
#include "game/brick/brick_controls.h"
#include "game/menus/b_sound.h"
#include "game/menus/push_button.h"
#include "game/settings/setting_switch.h"

namespace game {

bool IsScreenButton(const engine::GameObject& object) {
  return object.getComponent<PushButton>() || object.getComponent<B_Sound>() || object.getComponent<B_Pause>() ||
         object.getComponent<SettingSwitch>() || IsBrickControl(object.name());
}

namespace {

// Buttons less than this far apart in depth stand in one layer (a panel's buttons sit a little
// in front of or behind each other); a dialog stands whole units nearer than what it covers.
constexpr float kLayerDepth = 1.0f;
// Buttons whose centres are this close in height stand in one row.
constexpr float kRowHeight = 0.01f;

// What a tap at the point reaches once this frame's closed dialogs are gone: the nearest shown
// hit area there (the one made last among equals), those about to be destroyed left out.
const engine::HitArea* ReachedAt(const engine::World& world, engine::Vec2 point) {
  const engine::HitArea* best = nullptr;
  for (engine::Component* c : world.componentsOfType<engine::HitArea>()) {
    const auto* area = static_cast<const engine::HitArea*>(c);
    const engine::GameObject& object = area->gameObject();
    if (!area->enabled() || !object.activeInHierarchy() || object.markedForDestruction() || !area->contains(point))
      continue;
    if (!best || object.position().z <= best->gameObject().position().z) best = area;
  }
  return best;
}

engine::Vec2 CentreOf(const engine::HitArea& area) { return area.gameObject().transformPoint(area.offset); }

// Reading order within a layer: rows from the top, each from the left.
bool ReadsBefore(const engine::HitArea* a, const engine::HitArea* b) {
  const engine::Vec2 p = CentreOf(*a), q = CentreOf(*b);
  if (std::abs(p.y - q.y) > kRowHeight) return p.y > q.y;
  return p.x < q.x;
}

}  // namespace

bool ReachableNow(const engine::World& world, const engine::HitArea& area) {
  return ReachedAt(world, CentreOf(area)) == &area;
}

std::vector<engine::HitArea*> ScreenButtons(const engine::World& world) {
  std::vector<engine::HitArea*> buttons;
  std::unordered_map<const engine::HitArea*, size_t> made;  // each button's place in creation order
  const std::vector<engine::Component*>& areas = world.componentsOfType<engine::HitArea>();
  for (size_t i = 0; i < areas.size(); ++i) {
    auto* area = static_cast<engine::HitArea*>(areas[i]);
    made[area] = i;
    if (!IsScreenButton(area->gameObject()) || !ReachableNow(world, *area)) continue;
    buttons.push_back(area);
  }
  auto depth = [](const engine::HitArea* area) { return area->gameObject().position().z; };
  std::stable_sort(buttons.begin(), buttons.end(),
                   [&](const engine::HitArea* a, const engine::HitArea* b) { return depth(a) < depth(b); });
  // A dialog opened over a screen is made after it: the layer holding the newest button first.
  std::vector<std::vector<engine::HitArea*>> layers;
  for (auto layer = buttons.begin(); layer != buttons.end();) {
    auto end = std::find_if(layer, buttons.end(), [&](const engine::HitArea* b) { return depth(b) - depth(*layer) >= kLayerDepth; });
    layers.emplace_back(layer, end);
    std::stable_sort(layers.back().begin(), layers.back().end(), ReadsBefore);
    layer = end;
  }
  auto newest = [&](const std::vector<engine::HitArea*>& layer) {
    size_t latest = 0;
    for (const engine::HitArea* area : layer) latest = std::max(latest, made.at(area));
    return latest;
  };
  std::stable_sort(layers.begin(), layers.end(), [&](const auto& a, const auto& b) { return newest(a) > newest(b); });
  buttons.clear();
  for (const auto& layer : layers) buttons.insert(buttons.end(), layer.begin(), layer.end());
  return buttons;
}

}  // namespace game
