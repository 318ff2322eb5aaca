// The calendar of a run without the system's clock (headless, the tests): it starts at
// 2026-01-01 00:00:00 UTC and advances with the engine's real time, which is simulated there,
// so that a script's records (the agreement's date) read the same on every run.
#pragma once

#include <ctime>

#include "engine/platform/calendar.h"

namespace platform {

inline constexpr std::time_t kSimulatedClockStart = 1767225600;

inline engine::CalendarTime simulatedCalendar(double realtimeSinceStartup) {
  engine::CalendarTime now;
  now.simulated = true;
  const std::time_t seconds = kSimulatedClockStart + static_cast<std::time_t>(realtimeSinceStartup);
  gmtime_r(&seconds, &now.date);
  return now;
}

}  // namespace platform
