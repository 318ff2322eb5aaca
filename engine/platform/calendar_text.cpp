#include "engine/platform/calendar_text.h"

#include <locale.h>
#include <time.h>

#include "engine/core/c_locale.h"

namespace engine {

namespace {

// Longer than any locale's date and time.
constexpr size_t kLongestText = 256;

std::string written(const std::tm& date, const char* format, locale_t locale) {
  char text[kLongestText];
  return std::string(text, strftime_l(text, sizeof text, format, &date, locale));
}

// Asked for once and kept for the run, as the C library's own is.
locale_t playersLocale() {
  static const locale_t locale = [] {
    const locale_t own = newlocale(LC_TIME_MASK, "", locale_t(0));
    return own ? own : cLocale();
  }();
  return locale;
}

}  // namespace

std::string classicDateText(const std::tm& date, const char* format) {
  return written(date, format, cLocale());
}

std::string localDateTimeText(const std::tm& date) { return written(date, "%c", playersLocale()); }

}  // namespace engine
