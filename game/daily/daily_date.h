// The dates of the daily game: calendar days in UTC, so that every player has the same daily
// game at the same moment wherever they are, written "YYYY-MM-DD".
#pragma once

#include <compare>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct DailyDate {
  int days = 0;  // since 1970-01-01
  friend auto operator<=>(const DailyDate&, const DailyDate&) = default;
  DailyDate next() const { return {days + 1}; }
  DailyDate previous() const { return {days - 1}; }
};

// The date in UTC at `seconds` since the epoch.
DailyDate DailyDateAt(std::time_t seconds);
// The first second of the date, in seconds since the epoch.
std::time_t DateStartSeconds(DailyDate date);
// Seconds from `seconds` until the next date begins (1 to 86400).
int SecondsToNextDate(std::time_t seconds);
// "2027-01-04".
std::string DateText(DailyDate date);
// The date "YYYY-MM-DD" names, when it is one (a real day of the years 1970 to 9999).
std::optional<DailyDate> DateFromText(std::string_view text);
// "Mon 4 Jan": the date as a chart's or a share's reader wants it, short.
std::string ShortDateText(DailyDate date);

}  // namespace game
