/*
 * Builds the daily game's wording from values passed in, reading no settings or clock. The helpers
 * for the day count and the streak are shared, so the screen, the ending and the share agree on
 * singular and plural.
 */
#include "game/daily/daily_texts.h"

#include "game/modes/play_modes.h"

namespace game {

namespace {

constexpr const char* kSeparator = " · ";

std::string daysText(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

}  // namespace

std::string DailyModeText(const DailyChoice& choice) {
  return std::string(choice.mode->game) + kSeparator + VariantName(choice.mode->match3) + kSeparator +
         choice.difficulty;
}

std::string TodaysResultText(std::optional<int> result, std::optional<int> keptScore) {
  // A result comes before a kept score: while a practice game is kept, the date's counted result
  // is still what is shown.
  if (result) return "Today's result: " + std::to_string(*result);
  return keptScore ? "In progress: " + std::to_string(*keptScore) : "Not played yet";
}

std::string StreakText(int days) { return days > 0 ? "Streak: " + daysText(days) : "No streak yet"; }

std::string NextDailyText(int seconds) {
  // Rounds up before splitting: 18700 seconds are 312 minutes, so 5 h 12 min, while 3541 seconds
  // already make 60 minutes and read "1 h".
  const int minutes = (seconds + 59) / 60, hours = minutes / 60, rest = minutes % 60;
  std::string wait = hours > 0 ? std::to_string(hours) + " h" : "";
  if (rest > 0 || hours == 0) wait += (wait.empty() ? "" : " ") + std::to_string(rest) + " min";
  return "Next game in " + wait;
}

const char* DailyPlayText(bool kept, bool hasResult) {
  // Here the kept game comes first, the reverse of TodaysResultText, since a kept practice game is
  // continued rather than begun anew.
  if (kept) return "Continue";
  return hasResult ? "Practice" : "Play";
}

std::string DailyDifficultyText(const char* difficulty, bool practice) {
  return std::string(practice ? "Daily practice: " : "Daily: ") + difficulty;
}

DailyEnding DailyEndingOf(const DailyOutcome& outcome, std::optional<int> dateResult, DailyDate today) {
  constexpr const char* kNone = "—";
  // A first game shows only the streak; dateResult and today matter for practice alone.
  if (!outcome.practice)
    return {"Daily result", "Streak", outcome.streak > 0 ? daysText(outcome.streak) : kNone, StreakText(outcome.streak)};
  // The date is named once it has passed, as when a practice game runs over midnight.
  const std::string caption = outcome.date == today ? "Today's result" : "Result of " + ShortDateText(outcome.date);
  const std::string figure = dateResult ? std::to_string(*dateResult) : kNone;
  return {"Practice", caption, figure, caption + ": " + figure};
}

std::string DailyShareText(const DailyOutcome& outcome) {
  std::string text = "Tilvora daily " + DateText(outcome.date) + kSeparator + outcome.mode->game + " " +
                     VariantName(outcome.mode->match3) + ", " + outcome.difficulty + ": " +
                     std::to_string(outcome.score) + " points";
  // Practice games carry the streak too, so their share mentions it as well.
  if (outcome.streak > 0) text += std::string(kSeparator) + "streak " + daysText(outcome.streak);
  return text;
}

}  // namespace game
