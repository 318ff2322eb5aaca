// The daily screen's chart of the last dates, oldest at the left: one bar a date, as high as
// its result against the best of them; a date without a result a faint stub, today's bar in a
// colour of its own (its stub too, while today has no result yet).
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/daily/daily_results.h"

namespace game {

struct DailyChartColors {
  engine::Color bar, today, empty;
};

// Lays the bars out on `bars`' children (see LayOutChartBars), the last date being today.
void DrawDailyChart(engine::GameObject& bars, const std::vector<DailyDay>& days, engine::Vec2 size,
                    const DailyChartColors& colors);

}  // namespace game
