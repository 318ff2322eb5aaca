// Decimal numbers on the command line read exactly as the standard library's from_chars reads
// them: the same texts taken, to the same bits, and the same texts refused.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "app/decimal_text.h"

namespace {

TEST(DecimalText, ReadsWhatFromCharsReadsToTheSameBitsAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool read;
  };
  const Case cases[] = {
      {"0.5", true},
      {"1", true},
      {"0.016666666666666666", true},
      {"-0.5", true},
      {"-0", true},
      {".5", true},
      {"5.", true},
      {"00.25", true},
      {"1e+0", true},
      {"2.5E-3", true},
      {"0e-400", true},                   // exactly 0, not an underflow
      {"1e-310", true},                   // kept as a subnormal double
      {"4.9e-324", true},                 // the smallest double
      {"2.4703282292062328e-324", true},  // just rounds up to it
      {"1.7976931348623158e308", true},   // the largest double
      {"inf", true},
      {"-Infinity", true},
      {"nan", true},
      {"nan(1_a)", true},
      {"2.4703282292062327e-324", false},  // underflows to 0
      {"1e-400", false},
      {"1.7976931348623159e308", false},  // overflows
      {"1e400", false},
      {"-1e400", false},
      {"+0.5", false},
      {" 0.5", false},
      {"0.5 ", false},
      {"0x1p-4", false},
      {"-0X1", false},
      {"1,5", false},
      {"1e", false},
      {"1_0", false},
      {"e5", false},
      {".", false},
      {"-", false},
      {"--1", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double expected = -7;
    const auto [end, error] = std::from_chars(c.text, c.text + std::strlen(c.text), expected);
    ASSERT_EQ(error == std::errc() && end == c.text + std::strlen(c.text), c.read)
        << "the table disagrees with from_chars";

    double value = -7;
    ASSERT_EQ(app::parseDecimal(c.text, value), c.read);
    if (!c.read) EXPECT_EQ(value, -7) << "a refused text leaves the number as it was";
    else if (std::isnan(expected)) EXPECT_TRUE(std::isnan(value));
    else EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value << " != " << expected;
  }
}

}  // namespace
