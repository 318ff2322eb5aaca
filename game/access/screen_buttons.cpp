#include "game/access/screen_buttons.h"

#include <algorithm>

#include "game/brick/b_pause.h"
#include "game/brick/brick_controls.h"
#include "game/menus/b_sound.h"
#include "game/menus/push_button.h"

namespace game {

bool IsScreenButton(const engine::GameObject& object) {
  return object.getComponent<PushButton>() || object.getComponent<B_Sound>() || object.getComponent<B_Pause>() ||
         IsBrickControl(object.name());
}

std::vector<engine::HitArea*> ScreenButtons(const engine::World& world) {
  std::vector<engine::HitArea*> buttons;
  for (engine::Component* c : world.componentsOfType<engine::HitArea>()) {
    auto* area = static_cast<engine::HitArea*>(c);
    const engine::GameObject& object = area->gameObject();
    if (!area->enabled() || !object.activeInHierarchy() || !IsScreenButton(object)) continue;
    if (engine::pickHitArea(world, object.transformPoint(area->offset)) != area) continue;
    buttons.push_back(area);
  }
  std::stable_sort(buttons.begin(), buttons.end(), [](const engine::HitArea* a, const engine::HitArea* b) {
    return a->gameObject().position().z < b->gameObject().position().z;
  });
  return buttons;
}

}  // namespace game
