/*
 * Keeps the daily results, streak and statistics as separate entries in the settings store and
 * reads them back with checks. CountDailyGame is the one place that writes them: it settles first
 * whether the date already has a result, and from that whether the result and streak may change.
 */
#include "game/daily/daily_results.h"

#include "engine/storage/settings_store.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {

std::string resultKey(DailyDate date) { return keys::kDailyResultPrefix + DateText(date); }

void writeStreak(engine::SettingsStore& settings, const DailyStreak& streak) {
  if (!streak.last) return;
  settings.setInt(keys::kDailyStreak, streak.length);
  settings.setString(keys::kDailyStreakLast, DateText(*streak.last));
}

}  // namespace

std::optional<int> DailyResultOn(const engine::SettingsStore& settings, DailyDate date) {
  // A score is never negative: anything else under the key is no result.
  const int result = settings.getInt(resultKey(date), -1);
  if (result < 0) return std::nullopt;
  return result;
}

DailyStreak ReadDailyStreak(const engine::SettingsStore& settings) {
  const std::optional<DailyDate> last = DateFromText(settings.getString(keys::kDailyStreakLast));
  const int length = settings.getInt(keys::kDailyStreak);
  // The date and length are separate entries, so both must make sense; otherwise the streak reads
  // as none and the next result starts it at 1.
  if (!last || length < 1) return {};
  return {last, length};
}

ModeStatistics ReadDailyStatistics(const engine::SettingsStore& settings) {
  return StatisticsFromRecord(settings.getString(keys::kDailyStatistics));
}

std::vector<DailyDay> DailyDaysUpTo(const engine::SettingsStore& settings, DailyDate today, int count) {
  std::vector<DailyDay> days;
  // Counts back to 0 so that today comes last: for day 100 and a count of 3 the dates are 98, 99
  // and 100.
  for (int back = count - 1; back >= 0; --back) {
    const DailyDate date{today.days - back};
    days.push_back({date, DailyResultOn(settings, date)});
  }
  return days;
}

DailyCount CountDailyGame(engine::SettingsStore& settings, DailyDate date, int score, const GameTally& tally) {
  DailyCount count;
  // Must be read before the score is written below, or every game would find its own result and
  // pass for practice.
  count.practice = DailyResultOn(settings, date).has_value();
  DailyStreak streak = ReadDailyStreak(settings);
  if (!count.practice) {
    settings.setInt(resultKey(date), score);
    streak = StreakAfterResult(streak, date);
    writeStreak(settings, streak);
  }
  // Read as on the game's date, not today's, so a game finished late still reports the streak it
  // reached then.
  count.streak = StreakOn(streak, date);
  ModeStatistics statistics = ReadDailyStatistics(settings);
  statistics.addGame(score, tally);
  settings.setString(keys::kDailyStatistics, StatisticsRecord(statistics));
  return count;
}

}  // namespace game
