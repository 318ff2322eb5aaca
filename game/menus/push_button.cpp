/*
 * Turns pointer events into picture changes and a single action. Both pictures are optional, and
 * the action runs only through Click, which other code can also call without a pointer event.
 */
#include "game/menus/push_button.h"

namespace game {

void PushButton::ButtonPress() {
  if (buttonIdle) buttonIdle->setActive(false);
  if (buttonPush) buttonPush->setActive(true);
}

void PushButton::ButtonIdle() {
  if (buttonIdle) buttonIdle->setActive(true);
  if (buttonPush) buttonPush->setActive(false);
}

void PushButton::onPointerDown(const engine::PointerEvent&) {
  // Runs before the pictures change; B_GO_Retry reads the rating count here for its click to test.
  beforePress();
  ButtonPress();
  buttonDown = true;
}

void PushButton::onPointerEnter(const engine::PointerEvent&) {
  if (buttonDown) ButtonPress();
}

void PushButton::onPointerExit(const engine::PointerEvent&) { ButtonIdle(); }

void PushButton::onPointerUp(const engine::PointerEvent&) {
  if (buttonDown) buttonDown = false;
}

void PushButton::onPointerClick(const engine::PointerEvent&) { Click(); }

void PushButton::Click() {
  // The picture is reset first because the action may destroy this button's menu or load another
  // scene.
  ButtonIdle();
  onButtonClick();
}

}  // namespace game
