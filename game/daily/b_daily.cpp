/*
 * Button presses go straight to a scene load or to PlayDailyGame, while the date label rereads the
 * day on a one-second timer.
 */
#include "game/daily/b_daily.h"

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/render/text_label.h"
#include "game/daily/daily_game.h"
#include "game/modes/scene_names.h"

namespace game {

void B_Daily::onButtonClick() { engine().loadScene(scenes::kDaily); }

void B_Daily_Play::onButtonClick() { PlayDailyGame(engine()); }

void B_Close_Daily::onButtonClick() { engine().loadScene(scenes::kMainMenu); }

void TodaysDailyDate::start() { show(); }

void TodaysDailyDate::update() {
  if (engine().time().realtimeSinceStartup >= nextLook_) show();
}

void TodaysDailyDate::show() {
  // Real time is used, so a stopped game clock does not hold up the date.
  nextLook_ = engine().time().realtimeSinceStartup + 1;
  auto* label = gameObject().getComponent<engine::TextLabel>();
  if (!label) return;
  std::string today = ShortDateText(DailyToday(engine()));
  // The label is written only when the day's text differs.
  if (label->text != today) label->text = std::move(today);
}

}  // namespace game
