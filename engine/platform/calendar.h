// The calendar date and time, for records such as the agreement's date. The platform tells it
// (Platform::calendar): where a player plays, the system's clock; headless, a simulated
// calendar, so that a script's records read the same on every run and machine.
#pragma once

#include <ctime>
#include <functional>

namespace engine {

struct CalendarTime {
  std::tm date{};
  // The same moment as seconds since 1970-01-01 00:00:00 UTC, whatever zone `date` is told in:
  // what a date shared by every player (the daily game's) is read from.
  std::time_t seconds = 0;
  // Told by a simulated calendar: a record of it is written the same way on every machine.
  bool simulated = false;
};

// The calendar now, asked with the engine's real time since app start (which a simulated
// calendar follows; the system's clock keeps its own).
using Calendar = std::function<CalendarTime(double realtimeSinceStartup)>;

}  // namespace engine
