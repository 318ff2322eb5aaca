// The daily streak: dates in a row, each with a finished daily game. It is kept as the date of
// the newest result and the length of the run of dates that ends there, so that a long streak
// is never counted back through every date it spans.
#pragma once

#include <optional>

#include "game/daily/daily_date.h"

namespace game {

struct DailyStreak {
  std::optional<DailyDate> last;  // the newest date with a result; none before the first
  int length = 0;                 // dates in a row with a result, ending at `last`
  friend bool operator==(const DailyStreak&, const DailyStreak&) = default;
};

// The streak once `date` has its result (its first finished game). A result for a date before
// the newest one (the device's clock set back) changes nothing.
DailyStreak StreakAfterResult(const DailyStreak& streak, DailyDate date);
// The streak as a player reads it on `today`: still running while its newest result is today's
// or yesterday's (today's game may yet extend it), else 0.
int StreakOn(const DailyStreak& streak, DailyDate today);

}  // namespace game
