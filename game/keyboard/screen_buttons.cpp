/*
 * Finds the buttons a press could reach by asking the engine what it would hit at each area's
 * centre. FrontmostButtons keeps the areas whose object carries a button component and that pass
 * this test, then sorts them by rows.
 */
#include "game/keyboard/screen_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/input/hit_area.h"
#include "game/brick/b_pause.h"
#include "game/menus/b_sound.h"
#include "game/menus/push_button.h"
#include "game/settings/b_reduced_motion.h"
#include "game/settings/b_symbols.h"
#include "game/settings/b_vibration.h"

namespace game {

namespace {

engine::Vec2 centreOf(const engine::HitArea& area) { return area.gameObject().transformPoint(area.offset); }

template <class... Kinds>
bool carriesAny(const engine::GameObject& object) {
  return ((object.getComponent<Kinds>() != nullptr) || ...);
}

bool isButton(const engine::GameObject& object) {
  // A kind of button missing from this list is left out of FrontmostButtons.
  return carriesAny<PushButton, B_Sound, B_Symbols, B_Vibration, B_Reduced_Motion, B_Pause>(object);
}

}  // namespace

bool ReachableNow(const engine::World& world, const engine::HitArea& area) {
  if (!area.enabled() || !area.gameObject().activeInHierarchy()) return false;
  // Only the centre is tried, so an area covered there counts as unreachable even if its edges
  // show.
  return engine::pickHitArea(world, centreOf(area)) == &area;
}

std::vector<engine::GameObject*> FrontmostButtons(const engine::World& world) {
  std::vector<engine::GameObject*> buttons;
  for (engine::Component* c : world.componentsOfType<engine::HitArea>()) {
    auto* area = static_cast<engine::HitArea*>(c);
    if (isButton(area->gameObject()) && ReachableNow(world, *area)) buttons.push_back(&area->gameObject());
  }
  // Buttons less than half a unit apart in height read as one row.
  auto row = [](const engine::GameObject* b) { return std::lround(b->position().y * 2); };
  // Whole row numbers keep the order consistent: heights 2.9 and 3.1 both give row 6, while 3.3
  // gives 7 and comes first.
  std::stable_sort(buttons.begin(), buttons.end(), [&](const engine::GameObject* a, const engine::GameObject* b) {
    if (row(a) != row(b)) return row(a) > row(b);
    return a->position().x < b->position().x;
  });
  return buttons;
}

}  // namespace game
