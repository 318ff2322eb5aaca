// The calendar of a machine a player plays on (the desktop window, the browser tab): the local
// time of the system's clock.
#pragma once

#include <ctime>

#include "engine/platform/calendar.h"

namespace platform {

inline engine::CalendarTime systemCalendar(double /*realtimeSinceStartup*/) {
  engine::CalendarTime now;
  now.seconds = std::time(nullptr);
  localtime_r(&now.seconds, &now.date);
  return now;
}

}  // namespace platform
