// The words and numbers after a protocol command's verb, read one at a time from the line.
// They are read as the protocol has always read them: a number is the longest start of the
// text that looks like one (so "5abc" is 5 followed by the word "abc"), and a read that fails
// leaves every later read failing.
#pragma once

#include <string>
#include <string_view>

namespace app {

class CommandArguments {
 public:
  explicit CommandArguments(std::string_view text) : text_(text) {}

  // Each skips the blanks before it; false when nothing fit (and from then on).
  // A word: the characters up to the next blank.
  bool read(std::string& word);
  // A decimal integer with an optional sign. One past the type's range fails with `number`
  // set to the nearest end of it; text that is no number fails with `number` set to 0.
  bool read(long long& number);
  bool read(int& number);
  // A decimal number: optional sign, digits, point, exponent (no inf, nan or hexadecimal).
  // Beyond the type's largest it fails with `number` set to that; no number fails with 0.
  bool read(double& number);
  bool read(float& number);

  bool failed() const { return failed_; }
  // Whether a read came to the end of the text.
  bool ended() const { return ended_; }
  // The text after the blanks that follow, to the end of its line.
  std::string restOfLine();

 private:
  // Skips blanks; false, failing, at the end of the text.
  bool startRead();
  // The characters from here that look like a decimal number, taken.
  std::string_view takeDecimal();
  char peek() const { return text_[at_]; }
  bool more() const { return at_ < text_.size(); }

  std::string_view text_;
  size_t at_ = 0;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace app
