// Where daily games are counted: each date's result (its first finished daily game), the
// streak, and the statistics of every daily game, in the settings store. The modes' best scores
// and statistics never see a daily game: it is a game of its own.
#pragma once

#include <optional>
#include <vector>

#include "game/daily/daily_date.h"
#include "game/daily/daily_streak.h"
#include "game/statistics/game_tally.h"
#include "game/statistics/mode_statistics.h"

namespace engine {
class SettingsStore;
}

namespace game {

// The result of `date`, once one of its daily games has finished.
std::optional<int> DailyResultOn(const engine::SettingsStore& settings, DailyDate date);
DailyStreak ReadDailyStreak(const engine::SettingsStore& settings);
ModeStatistics ReadDailyStatistics(const engine::SettingsStore& settings);

// The results of the `count` dates up to and including `today`, oldest first.
struct DailyDay {
  DailyDate date;
  std::optional<int> result;
};
std::vector<DailyDay> DailyDaysUpTo(const engine::SettingsStore& settings, DailyDate today, int count);

// What a finished daily game came to.
struct DailyCount {
  bool practice = false;  // its date had a result already
  int streak = 0;         // the streak once it is counted, as read on its date
};
// Counts a finished daily game of `date`: its date's result when it is the first, always the
// daily statistics.
DailyCount CountDailyGame(engine::SettingsStore& settings, DailyDate date, int score, const GameTally& tally);

}  // namespace game
