// What the daily game says of itself, in the player's words: its mode, its result, the streak,
// the wait for the next one and the text a player shares. Plain functions of their figures, so
// the daily screen, the game over screen and the share say them alike.
#pragma once

#include <optional>
#include <string>

#include "game/daily/daily_choice.h"
#include "game/daily/daily_run.h"

namespace game {

// "10 x 10 · Plain · Classic", "Ascendo · Match3 · Hard": as every game names itself.
std::string DailyModeText(const DailyChoice& choice);
// "Today's result: 1234"; before today's result "In progress: 90" while today's game is kept
// with that score, else "Not played yet".
std::string TodaysResultText(std::optional<int> result, std::optional<int> keptScore);
// "Streak: 3 days", "Streak: 1 day", "No streak yet".
std::string StreakText(int days);
// The wait for the next daily game, to the minute, rounded up so that it never says "0":
// "Next game in 5 h 12 min", "Next game in 12 min", "Next game in 1 min" (the last minute),
// "Next game in 3 h" (on the hour).
std::string NextDailyText(int seconds);
// The daily screen's main button: "Continue" while today's game is kept, else "Practice" once
// today has a result, else "Play".
const char* DailyPlayText(bool kept, bool hasResult);
// The difficulty as a daily game names itself: "Daily: Classic", "Daily practice: Classic".
std::string DailyDifficultyText(const char* difficulty, bool practice);
// What a daily game's ending meant, where other games show their best: for the date's first
// game "Daily result" and the streak, for a later one "Practice" and the date's result.
struct DailyEnding {
  std::string caption;        // "Daily result", "Practice"
  std::string figureCaption;  // "Streak", "Today's result" ("Result of Sun 3 Jan" for a date gone by)
  std::string figure;         // "3 days", "1234" ("—" for none)
  std::string line;           // both in one: "Streak: 3 days", "Today's result: 1234"
};
DailyEnding DailyEndingOf(const DailyOutcome& outcome, std::optional<int> dateResult, DailyDate today);
// The daily game's share, before the game's common ending: "Tilvora daily 2027-01-04 · 10 x 10
// Plain, Classic: 1234 points · streak 3 days" (no streak part while there is none).
std::string DailyShareText(const DailyOutcome& outcome);

}  // namespace game
