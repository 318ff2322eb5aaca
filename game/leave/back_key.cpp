/*
 * Turns an Escape press into a click on the PushButton beside this component, after each instance
 * has checked for itself that no other stands in front.
 */
#include "game/leave/back_key.h"

#include "engine/engine.h"
#include "game/keyboard/game_keys.h"
#include "game/menus/push_button.h"

namespace game {

void BackKey::update() {
  const engine::Input& input = engine().input();
  if (!input.keyDown(engine::Key::Escape) || input.button() || !isFrontmost()) return;
  // A piece picked by keys takes Escape to go back to the tray.
  if (GameHoldsKey(world(), engine::Key::Escape)) return;
  if (auto* button = gameObject().getComponent<PushButton>()) button->Click();
}

// A smaller z counts as nearer. At equal z, a rival met after this component in creation order
// wins, so of two at z 0 the earlier yields and the later clicks.
bool BackKey::isFrontmost() const {
  const float z = gameObject().position().z;
  bool madeLater = false;
  for (const engine::Component* c : world().componentsInCreationOrder()) {
    if (c == this) {
      madeLater = true;
      continue;
    }
    if (!dynamic_cast<const BackKey*>(c) || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
    const float other = c->gameObject().position().z;
    if (other < z || (madeLater && other == z)) return false;
  }
  return true;
}

}  // namespace game
