// A calendar time as text, written by the C library (strftime), for records the game keeps.
#pragma once

#include <ctime>
#include <string>

namespace engine {

// `date` in `format`, in the classic form (English names): the same text on every machine.
std::string classicDateText(const std::tm& date, const char* format);

// `date` as date and time in the usual form of the player's own locale (LANG, LC_ALL,
// LC_TIME); a system without it, or with a broken one, gets the classic form.
std::string localDateTimeText(const std::tm& date);

}  // namespace engine
