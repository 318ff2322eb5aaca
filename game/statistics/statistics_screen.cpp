/*
 * Shows one mode's stored statistics as labels, dots and a bar chart. start picks the first mode
 * and Step moves to another; both set shown_ and then call Show, which reads the record again and
 * refreshes everything from it. Step also notes the mode in the run state, from where a later
 * opening can take it up.
 */
#include "game/statistics/statistics_screen.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/modes/run_state.h"
#include "game/statistics/score_chart.h"
#include "game/statistics/statistics_store.h"

namespace game {

namespace {

constexpr const char* kNone = "—";  // a figure there is none of before the first game
constexpr int kHoursAlone = 100;    // from here on the minutes are not worth the room they take

void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

std::string chartCaptionFor(size_t games) {
  if (games == 0) return "Last games";
  if (games == 1) return "Last game";
  return "Last " + std::to_string(games) + " games";
}

// The mode the screen opens on (see the header).
size_t firstMode(engine::Engine& engine) {
  const auto modes = PlayModes();
  const PlayMode* mode = CurrentPlayMode(engine);
  if (!mode) mode = PlayModeNamed(runState(engine).statisticsMode);
  // The index comes from the distance between pointers, so the mode must be an element of the
  // PlayModes() array.
  if (mode) return size_t(mode - modes.data());
  // A strict comparison keeps the earlier mode on a tie, and the first mode when none has been
  // played.
  size_t most = 0;
  int mostPlayed = 0;
  for (size_t i = 0; i < modes.size(); ++i)
    if (const int played = ReadStatistics(engine.settings(), modes[i]).played; played > mostPlayed) {
      most = i;
      mostPlayed = played;
    }
  return most;
}

}  // namespace

const char* ClearedCaption(const PlayMode& mode) {
  if (mode.match3) return "Groups cleared";
  return mode.boardSize > 0 ? "Lines cleared" : "Rows cleared";
}

std::string TimePlayedText(int seconds) {
  // For example 7530 seconds is 2 hours, 5 minutes and 30 seconds, shown as "2 h 5 min".
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  if (hours >= kHoursAlone) return std::to_string(hours) + " h";
  if (hours > 0) return std::to_string(hours) + " h " + std::to_string(minutes) + " min";
  if (minutes > 0) return std::to_string(minutes) + " min " + std::to_string(rest) + " s";
  return std::to_string(rest) + " s";
}

void StatisticsScreen::start() {
  shown_ = firstMode(engine());
  Show();
}

void StatisticsScreen::Step(int modes) {
  const int count = static_cast<int>(PlayModes().size());
  // Adding count keeps the remainder from being negative: with eight modes, -1 from 0 gives -1,
  // then 7, and +1 from 7 gives 0.
  shown_ = static_cast<size_t>(((static_cast<int>(shown_) + modes) % count + count) % count);
  runState(engine()).statisticsMode = PlayModes()[shown_].key;
  Show();
}

void StatisticsScreen::Show() {
  const PlayMode& mode = PlayModes()[shown_];
  const ModeStatistics s = ReadStatistics(engine().settings(), mode);
  setText(modeGame, mode.game);
  setText(modeVariant, VariantName(mode.match3));
  if (modeDots)
    for (size_t i = 0; i < modeDots->childCount(); ++i)
      if (auto* dot = modeDots->child(i)->getComponent<engine::SpriteRenderer>()) dot->color = i == shown_ ? dotShown : dotOther;

  // Best and average have no meaning before the first game and show a dash; the counts and sums
  // show 0.
  const bool played = s.played > 0;
  setText(playedText, std::to_string(s.played));
  setText(bestText, played ? std::to_string(s.best) : kNone);
  setText(averageText, played ? std::to_string(s.average()) : kNone);
  setText(totalText, std::to_string(s.total));
  setText(clearedCaption, ClearedCaption(mode));
  setText(clearedText, std::to_string(s.cleared));
  setText(timeText, TimePlayedText(s.seconds));

  if (chartBars) DrawScoreChart(*chartBars, s.recent, s.best, chartSize, barColor, bestBarColor);
  // The best's line and the notice for an empty chart are opposites, so one hides as the other
  // shows.
  if (chartBest) chartBest->setActive(!s.recent.empty());
  setText(bestLabel, "★ best " + std::to_string(s.best));
  setText(chartCaption, chartCaptionFor(s.recent.size()));
  if (chartEmpty) chartEmpty->setActive(s.recent.empty());
}

}  // namespace game
