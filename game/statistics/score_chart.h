// The bar chart of a mode's last scores, oldest at the left: one bar a game, as high as its
// score against the best (the top of the chart, where the screen draws the best's line); the
// games that scored the best stand out in their own colour. With fewer than ten games the bars
// keep the width of ten and stand together in the middle; a score of 0 still shows a sliver.
// The daily screen's chart of its dates lays its bars out the same way (LayOutChartBars).
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

// One bar: its height as a share of the chart's (0 to 1; 0 shows a sliver) and its colour.
struct ChartBar {
  float share = 0;
  engine::Color color;
};

// Lays the bars out on `bars`' children (each a plain SpriteRenderer; `bars` sits at the
// chart's bottom left corner), from the left: one shown for each bar given, at most one a child,
// the rest hidden.
void LayOutChartBars(engine::GameObject& bars, const std::vector<ChartBar>& shown, engine::Vec2 size);

// The last scores (as many as `bars` has children) as bars against the best.
void DrawScoreChart(engine::GameObject& bars, const std::vector<int>& scores, int best, engine::Vec2 size,
                    engine::Color bar, engine::Color bestBar);

}  // namespace game
