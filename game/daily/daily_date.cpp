/*
 * Converts between seconds, day counts and written dates. Seconds become a day count by rounding
 * down, and the calendar's year, month and day are worked out from that count only when a text is
 * needed. Reading a text goes the other way and refuses whatever is not a real date.
 */
#include "game/daily/daily_date.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace game {

namespace {

constexpr int kSecondsADay = 86400;

std::chrono::year_month_day civil(DailyDate date) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{date.days}}};
}

// The digits are checked first because from_chars would also take a leading minus and would stop
// quietly at a letter. An empty text gives 0; the caller passes two or four characters, so the
// value cannot overflow.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Whole days down, also before the epoch.
std::time_t floorDays(std::time_t seconds) {
  // Plain division rounds towards zero, which would put -1 on day 0. Here -1 gives -(86400 /
  // 86400) = -1, and -86401 gives -2.
  return seconds >= 0 ? seconds / kSecondsADay : -((-seconds + kSecondsADay - 1) / kSecondsADay);
}

}  // namespace

DailyDate DailyDateAt(std::time_t seconds) { return {static_cast<int>(floorDays(seconds))}; }

std::time_t DateStartSeconds(DailyDate date) { return std::time_t(date.days) * kSecondsADay; }

int SecondsToNextDate(std::time_t seconds) {
  // On the first second of a date this is the full 86400, on its last second 1.
  return static_cast<int>((floorDays(seconds) + 1) * kSecondsADay - seconds);
}

std::string DateText(DailyDate date) {
  const std::chrono::year_month_day day = civil(date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
  return text;
}

std::optional<DailyDate> DateFromText(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = digits(text.substr(0, 4)), month = digits(text.substr(5, 2)),
                           day = digits(text.substr(8, 2));
  if (!year || !month || !day || *year < 1970) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{unsigned(*month)},
                                         std::chrono::day{unsigned(*day)}};
  // The digits alone would let month 13 or 30 February through.
  if (!date.ok()) return std::nullopt;
  return DailyDate{static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count())};
}

std::string ShortDateText(DailyDate date) {
  static constexpr std::array<const char*, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::chrono::year_month_day day = civil(date);
  const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::days{date.days}}};
  // The weekday's encoding starts at 0 for Sunday, but months count from 1, hence the subtraction.
  return std::string(kWeekdays[weekday.c_encoding()]) + " " + std::to_string(unsigned(day.day())) + " " +
         kMonths[unsigned(day.month()) - 1];
}

}  // namespace game
