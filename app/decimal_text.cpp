#include "app/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/c_locale.h"

namespace app {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool parseDecimal(const std::string& text, double& out) {
  // strtod would also skip leading spaces and read a plus sign or a hexadecimal number; only the
  // plain decimal forms are numbers here.
  const size_t body = text.starts_with('-') ? 1 : 0;
  if (body >= text.size()) return false;
  const char first = text[body];
  if (!isDigit(first) && first != '.' && first != 'i' && first != 'I' && first != 'n' && first != 'N')
    return false;
  if (first == '0' && body + 1 < text.size() && (text[body + 1] == 'x' || text[body + 1] == 'X'))
    return false;

  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(text.c_str(), &end, engine::cLocale());
  if (end != text.c_str() + text.size()) return false;
  // Out of range is an overflow to infinity or an underflow to 0; a value kept as a tiny
  // (subnormal) double was read.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
  out = value;
  return true;
}

}  // namespace app
