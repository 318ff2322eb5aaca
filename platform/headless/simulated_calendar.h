// The calendar of a run without the system's clock (headless, the tests): it starts at
// 2026-01-01 00:00:00 UTC and advances with the engine's real time, which is simulated there,
// so that a script's records (the agreement's date) read the same on every run. A script can
// move it to another date (the protocol's `date`), from where it advances the same way.
#pragma once

#include <ctime>

#include "engine/platform/calendar.h"

namespace platform {

inline constexpr std::time_t kSimulatedClockStart = 1767225600;

// The simulated calendar that reads `start` (seconds since the epoch, UTC) at the real time
// `startRealtime` since app start.
inline engine::Calendar simulatedCalendarFrom(std::time_t start, double startRealtime) {
  return [start, startRealtime](double realtimeSinceStartup) {
    engine::CalendarTime now;
    now.simulated = true;
    now.seconds = start + static_cast<std::time_t>(realtimeSinceStartup - startRealtime);
    gmtime_r(&now.seconds, &now.date);
    return now;
  };
}

inline engine::CalendarTime simulatedCalendar(double realtimeSinceStartup) {
  return simulatedCalendarFrom(kSimulatedClockStart, 0)(realtimeSinceStartup);
}

}  // namespace platform
