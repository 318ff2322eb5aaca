#include "game/daily/b_daily.h"

#include "engine/engine.h"
#include "engine/render/text_label.h"
#include "game/daily/daily_game.h"
#include "game/modes/scene_names.h"

namespace game {

void B_Daily::onButtonClick() { engine().loadScene(scenes::kDaily); }

void B_Daily_Play::onButtonClick() { PlayDailyGame(engine()); }

void B_Close_Daily::onButtonClick() { engine().loadScene(scenes::kMainMenu); }

void TodaysDailyDate::start() {
  if (auto* label = gameObject().getComponent<engine::TextLabel>()) label->text = ShortDateText(DailyToday(engine()));
}

}  // namespace game
