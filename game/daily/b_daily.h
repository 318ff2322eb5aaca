// The daily game's buttons: the main menu's "Daily", which opens the daily screen; the screen's
// main button, which plays today's daily game (continuing it when it is kept); and the screen's
// way back to the main menu (the back key presses it too). And the date on the main menu's
// button, today's as the daily game reads it.
#pragma once

#include "engine/core/component.h"
#include "game/menus/push_button.h"

namespace game {

class B_Daily : public PushButton {
 protected:
  void onButtonClick() override;
};

class B_Daily_Play : public PushButton {
 protected:
  void onButtonClick() override;
};

class B_Close_Daily : public PushButton {
 protected:
  void onButtonClick() override;
};

// Keeps the text label of its object at today's short date ("Mon 4 Jan"): a menu left open
// over midnight turns to the new day's. The calendar is asked once a second, not every frame.
class TodaysDailyDate : public engine::Component {
 public:
  void start() override;
  void update() override;

 private:
  void show();
  double nextLook_ = 0;  // real time since app start
};

}  // namespace game
