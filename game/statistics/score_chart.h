// The bar chart of a mode's last scores, oldest at the left: one bar a game, as high as its
// score against the best (the top of the chart, where the screen draws the best's line); the
// games that scored the best stand out in their own colour. With fewer than ten games the bars
// keep the width of ten and stand together in the middle; a score of 0 still shows a sliver.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

// Lays the bars out on `bars`' children (each a plain SpriteRenderer; `bars` sits at the
// chart's bottom left corner): one shown for each score, the rest hidden.
void DrawScoreChart(engine::GameObject& bars, const std::vector<int>& scores, int best, engine::Vec2 size,
                    engine::Color bar, engine::Color bestBar);

}  // namespace game
