// The daily screen ("Daily"): today's date and daily game (its mode and difficulty), today's
// result, the streak, the wait for the next daily game, and the last fourteen dates' results as
// a bar chart; its main button plays today's game ("Play", "Continue" or "Practice"). A kept
// daily game of an earlier date is finished before anything is read, so that its result counts
// on the screen. The wait is kept current as time passes, and a new date reaching the open
// screen shows the new day.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/text_label.h"
#include "game/daily/daily_date.h"

namespace game {

class DailyScreen : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> dateText, modeText;            // today, and its game
  engine::Ref<engine::TextLabel> resultText, streakText, nextText;
  std::vector<engine::ObjectRef> playLabels;  // the main button's label in each of its pictures
  // The chart: its bars (children of `chartBars`, at the chart's bottom left corner, one for
  // each date), its size, the bars' colours, and the short dates under the first and last bars.
  engine::ObjectRef chartBars;
  engine::Vec2 chartSize;
  engine::Color barColor, todayBarColor, emptyBarColor;
  engine::Ref<engine::TextLabel> firstDateText, lastDateText;

  // How many dates the chart shows, today the last.
  static constexpr int kChartDates = 14;

  void start() override;
  void update() override;

 private:
  void Show();
  void ShowWait();
  DailyDate shown_;
  int shownMinutes_ = -1;
};

}  // namespace game
