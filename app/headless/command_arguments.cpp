/*
 * Reads words and numbers one after another from a single text. The reads share the position at_
 * and the flag failed_: startRead refuses once a read has failed and otherwise skips blanks, then
 * the read takes the characters that fit and leaves at_ just after them, where the next one
 * begins. ended_ records that a read reached the end of the text. For decimal numbers takeDecimal
 * cuts out the piece and convertDecimal turns it into a value.
 */
#include "app/headless/command_arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/c_locale.h"

namespace app {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtod or strtof in the C locale (a '.' decimal point whatever the player's locale) on the
// whole of `text`: false when it is not one number, `number` then 0; a value past the type's
// largest fails with `number` set to that largest.
template <class Number>
bool convertDecimal(std::string_view text, Number& number) {
  // The conversion needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const Number value = [&] {
    if constexpr (std::is_same_v<Number, float>) return strtof_l(copy.c_str(), &end, engine::cLocale());
    else return strtod_l(copy.c_str(), &end, engine::cLocale());
  }();
  // Empty text needs its own test, since there end already equals the end of the text. "1e" fails
  // here too: the conversion stops after the 1.
  if (copy.empty() || end != copy.c_str() + copy.size()) {
    number = 0;
    return false;
  }
  // takeDecimal lets no "inf" through, so an infinity here means overflow, as with "1e999".
  if (std::isinf(value)) {
    number = std::copysign(std::numeric_limits<Number>::max(), value);
    return false;
  }
  number = value;
  return true;
}

}  // namespace

bool CommandArguments::startRead() {
  if (failed_) return false;
  while (more() && isBlank(peek())) ++at_;
  if (more()) return true;
  ended_ = failed_ = true;
  return false;
}

bool CommandArguments::read(std::string& word) {
  if (!startRead()) return false;
  const size_t start = at_;
  while (more() && !isBlank(peek())) ++at_;
  ended_ = !more();
  word.assign(text_.substr(start, at_ - start));
  return true;
}

bool CommandArguments::read(long long& number) {
  if (!startRead()) return false;
  const bool negative = peek() == '-';
  if (negative || peek() == '+') ++at_;
  const size_t digits = at_;
  // Summed as a negative number, whose range reaches one further than the positive one's.
  long long sum = 0;
  bool overflow = false;
  for (; more() && isDigit(peek()); ++at_) {
    const int digit = peek() - '0';
    // Tested before multiplying, as signed overflow is undefined. From a sum of
    // -922337203685477580 the digit 8 still fits and gives exactly the lowest value; 9 does not.
    // Digits after an overflow are still consumed.
    if (sum < (std::numeric_limits<long long>::min() + digit) / 10) overflow = true;
    else sum = sum * 10 - digit;
  }
  ended_ = !more();
  if (at_ == digits) {
    number = 0;
    return !(failed_ = true);
  }
  // The lowest value has no positive counterpart, so negating it below would overflow.
  if (!negative && sum == std::numeric_limits<long long>::min()) overflow = true;
  if (overflow) {
    number = negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return !(failed_ = true);
  }
  number = negative ? sum : -sum;
  return true;
}

bool CommandArguments::read(int& number) {
  long long wide = number;  // left as it was when the line has ended
  const bool read = this->read(wide);
  // 5000000000 fits a long long but not an int, so it fails with 2147483647; a value already
  // clamped by the wider read is clamped again here.
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    number = wide < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return !(failed_ = true);
  }
  number = int(wide);
  return read;
}

// Needs at least one character left, which startRead has made sure of.
std::string_view CommandArguments::takeDecimal() {
  const size_t start = at_;
  if (peek() == '-' || peek() == '+') ++at_;
  bool digits = false, point = false, exponent = false;
  while (more()) {
    const char c = peek();
    if (isDigit(c)) {
      digits = true;
    } else if (c == '.' && !point && !exponent) {
      point = true;
    } else if ((c == 'e' || c == 'E') && digits && !exponent) {
      exponent = true;
      // The sign is taken together with the e, as the loop would stop at it otherwise: "2e-3" is
      // taken whole.
      if (at_ + 1 < text_.size() && (text_[at_ + 1] == '-' || text_[at_ + 1] == '+')) ++at_;
    } else {
      break;
    }
    ++at_;
  }
  ended_ = !more();
  return text_.substr(start, at_ - start);
}

bool CommandArguments::read(double& number) {
  if (!startRead()) return false;
  return convertDecimal(takeDecimal(), number) || !(failed_ = true);
}

bool CommandArguments::read(float& number) {
  if (!startRead()) return false;
  return convertDecimal(takeDecimal(), number) || !(failed_ = true);
}

std::string CommandArguments::restOfLine() {
  if (failed_) return {};
  while (more() && isBlank(peek())) ++at_;
  const size_t start = at_;
  while (more() && peek() != '\n') ++at_;
  // The newline is left unread, and ended_ is not updated.
  return std::string(text_.substr(start, at_ - start));
}

}  // namespace app
