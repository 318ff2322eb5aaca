// The statistics screen ("Statistics"): one mode's figures (games played, best, average and
// total score, what its games cleared, time played) and its last scores as a bar chart, the
// best marked. It opens on the mode the flags name (from the game over screen, the game just
// played), else on the one finished or looked at last, else on the one played most; the two
// arrows step through the eight modes, round and round.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/render/text_label.h"
#include "game/modes/play_modes.h"

namespace game {

class StatisticsScreen : public engine::Component {
 public:
  // The mode's name: its game, and its variant under it.
  engine::Ref<engine::TextLabel> modeGame, modeVariant;
  // One dot a mode, in the modes' order: the mode shown in `dotShown`, the others `dotOther`.
  engine::ObjectRef modeDots;
  engine::Color dotShown, dotOther;
  engine::Ref<engine::TextLabel> playedText, bestText, averageText, totalText, clearedText, timeText;
  engine::Ref<engine::TextLabel> clearedCaption;  // what the mode's games clear
  // The chart: its bars (children of `chartBars`, whose place is the chart's bottom left corner,
  // one for each of the last scores at most), the chart's size, the bars' colours.
  engine::ObjectRef chartBars;
  engine::Vec2 chartSize;
  engine::Color barColor, bestBarColor;
  engine::ObjectRef chartBest;                // the best's line over the chart, with its label
  engine::Ref<engine::TextLabel> bestLabel;
  engine::Ref<engine::TextLabel> chartCaption;  // how many games the chart shows
  engine::ObjectRef chartEmpty;               // said instead while the mode has no games

  void start() override;
  // The next mode (+1) or the one before (-1); the choice is kept for the run.
  void Step(int modes);
  // The mode shown, as an index of PlayModes().
  size_t shownMode() const { return shown_; }

 private:
  void Show();
  size_t shown_ = 0;
};

// What a mode's games clear, as its figures name it: "Lines cleared", "Rows cleared" (Ascendo),
// "Groups cleared" (Match3).
const char* ClearedCaption(const PlayMode& mode);

// Time played as the screen says it: "45 s", "12 min 5 s", "3 h 20 min", "150 h".
std::string TimePlayedText(int seconds);

}  // namespace game
