// The behaviour every push button shares: an idle and a pushed picture, and an action that
// happens only on a click (a release over the button that was pressed).
//
//   press on it        pushed picture, buttonDown = true
//   pointer enters     pushed picture again, if buttonDown
//   pointer leaves     idle picture, whatever buttonDown is
//   release anywhere   buttonDown = false (pictures unchanged)
//   click              idle picture, then the button's action
// So dragging off a pressed button shows it at rest, dragging back shows it pushed again, and
// releasing elsewhere does nothing. Components that serve several buttons tell them apart by
// the name of their object.
#pragma once

#include "engine/core/component.h"

namespace game {

class PushButton : public engine::Component {
 public:
  engine::ObjectRef buttonIdle;  // the child showing the button at rest
  engine::ObjectRef buttonPush;  // the child showing it pushed
  bool buttonDown = false;

  // Hides the idle picture and shows the pushed one.
  void ButtonPress();
  // Shows the idle picture and hides the pushed one.
  void ButtonIdle();
  // What a click does: the idle picture, then the button's action (the back key presses
  // buttons this way too).
  void Click();

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerEnter(const engine::PointerEvent& event) override;
  void onPointerExit(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onPointerClick(const engine::PointerEvent& event) override;

 protected:
  // What a click does, after the idle picture is back.
  virtual void onButtonClick() = 0;
  // A step before the common press, for the buttons that have one.
  virtual void beforePress() {}
};

}  // namespace game
