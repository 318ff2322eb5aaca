// The menus by keys: Tab (Shift+Tab back) or the arrows move a focus among the frontmost layer's
// buttons (game/access/screen_buttons.h), in reading order and round; Enter or Space presses
// the focused one as a tap does. The first key shows the focus where it was (at first the top
// button) without moving it; a frame of the game's gold around the button shows where it is,
// and goes as soon as the pointer moves or presses. Keys the game in play takes for itself
// (game_keys.h) are left to it.
#pragma once

#include "engine/core/component.h"

namespace game {

class KeyFocus : public engine::Component {
 public:
  void update() override;

  // The focused button while the ring shows, otherwise null.
  engine::GameObject* Focused() const { return shown_ ? focused_.get() : nullptr; }

 private:
  void moveBy(int step);
  void showRing();
  void hideRing();
  // What a tap on the button does: its press, release and click, at its centre.
  void tap(engine::GameObject& button);

  engine::ObjectRef focused_;
  engine::ObjectRef ring_;
  bool shown_ = false;
  engine::Vec2 lastPointer_;
};

}  // namespace game
