/*
 * Grows, restarts or keeps a streak by comparing a date with the day after its newest result.
 */
#include "game/daily/daily_streak.h"

#include <limits>

namespace game {

DailyStreak StreakAfterResult(const DailyStreak& streak, DailyDate date) {
  if (!streak.last || date > streak.last->next()) return {date, 1};
  // Only the newest date itself or an earlier one gets here, and neither adds a day.
  if (date != streak.last->next()) return streak;
  const int longer = streak.length < std::numeric_limits<int>::max() ? streak.length + 1 : streak.length;
  return {date, longer};
}

int StreakOn(const DailyStreak& streak, DailyDate today) {
  return streak.last && *streak.last >= today.previous() ? streak.length : 0;
}

}  // namespace game
