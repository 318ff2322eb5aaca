/*
 * Fills the daily screen's labels and chart from the stored results. Show rebuilds everything for
 * one date and remembers it in shown_; each update compares that date with today, calls Show again
 * only if they differ, and otherwise refreshes just the wait.
 */
#include "game/daily/daily_screen.h"

#include "engine/engine.h"
#include "game/daily/daily_chart.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_results.h"
#include "game/daily/daily_texts.h"

namespace game {

namespace {

// Writes only a changed text, so that a label kept current is not rebuilt every frame.
void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void DailyScreen::start() {
  FinishEarlierDailyGame(engine());
  Show();
}

void DailyScreen::update() {
  // Any difference counts, not only a later date, so a clock set back also brings the screen to
  // the right day.
  if (DailyToday(engine()) != shown_) {
    FinishEarlierDailyGame(engine());
    Show();
  }
  ShowWait();
}

void DailyScreen::ShowWait() {
  // The text says whole minutes: it is made again only when their count changes.
  const int minutes = (SecondsToNextDaily(engine()) + 59) / 60;
  if (minutes == shownMinutes_) return;
  shownMinutes_ = minutes;
  // Passing whole minutes keeps NextDailyText's own rounding from changing them: 61 seconds become
  // 2 minutes, then 120 seconds, and read as "2 min".
  setText(nextText, NextDailyText(minutes * 60));
}

void DailyScreen::Show() {
  engine::SettingsStore& settings = engine().settings();
  // Set first, because everything below describes this date, even if midnight passes meanwhile.
  shown_ = DailyToday(engine());
  const std::optional<int> result = DailyResultOn(settings, shown_);
  setText(dateText, ShortDateText(shown_));
  setText(modeText, DailyModeText(DailyChoiceOn(shown_)));
  const std::optional<int> keptScore = TodaysKeptDailyScore(engine());
  setText(resultText, TodaysResultText(result, keptScore));
  setText(streakText, StreakText(StreakOn(ReadDailyStreak(settings), shown_)));
  ShowWait();
  const std::string play = DailyPlayText(keptScore.has_value(), result.has_value());
  for (const engine::ObjectRef& object : playLabels)
    if (auto* label = object ? object->getComponent<engine::TextLabel>() : nullptr) label->text = play;

  const std::vector<DailyDay> days = DailyDaysUpTo(settings, shown_, kChartDates);
  if (chartBars) DrawDailyChart(*chartBars, days, chartSize, {barColor, todayBarColor, emptyBarColor});
  // front and back need at least one day, which kChartDates guarantees.
  setText(firstDateText, ShortDateText(days.front().date));
  setText(lastDateText, ShortDateText(days.back().date));
}

}  // namespace game
