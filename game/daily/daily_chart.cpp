/*
 * Scales each date's result against the best one and passes the bars on, in the order of the days,
 * to LayOutChartBars.
 */
#include "game/daily/daily_chart.h"

#include <algorithm>

#include "game/statistics/score_chart.h"

namespace game {

void DrawDailyChart(engine::GameObject& bars, const std::vector<DailyDay>& days, engine::Vec2 size,
                    const DailyChartColors& colors) {
  // Stays 0 without results, which keeps the division below from dividing by zero. Results 50 and
  // 200 give shares 0.25 and 1.
  int best = 0;
  for (const DailyDay& day : days) best = std::max(best, day.result.value_or(0));
  std::vector<ChartBar> shown;
  for (size_t i = 0; i < days.size(); ++i) {
    const bool today = i + 1 == days.size();
    const std::optional<int>& result = days[i].result;
    const float share = result && best > 0 ? float(*result) / float(best) : 0.0f;
    shown.push_back({share, today ? colors.today : result ? colors.bar : colors.empty});
  }
  LayOutChartBars(bars, shown, size);
}

}  // namespace game
