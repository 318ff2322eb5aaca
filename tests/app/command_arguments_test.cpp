// A protocol command's arguments read exactly as the standard library's string streams read
// them, which is how every script's numbers have always been taken: the same texts taken, to
// the same values (a refused number's too, which `step` uses), the same texts refused, and the
// same point where the reading reached the end of the line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "app/headless/command_arguments.h"

namespace {

// Numbers of every form a script has or might: signs, points, exponents, the ends of each
// type's range, underflow, words run into numbers, and what is no number at all.
const char* const kTexts[] = {
    "", " ", "5", "-5", "+5", "00012", "-0", "5 ", "\t5\v", "5abc", "5 abc", "-", "+", "- 5", "+-5",
    "1e12", "1e", "1e+", "1e-", "1e5x", "1E5", "1e+05", "1e0012", "e5", ".e5", "1e5e3", "1e5.3",
    ".5", "5.", ".", "-.5", "1.2.3", "1,5", "0.90", "-3.00", "0x10", "inf", "-inf", "nan", "INF",
    "1e400", "-1e400", "1e-400", "1e-50", "1e-46", "1.5e-45", "3.4e38", "3.5e38", "-3.5e38",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
    "99999999999999999999999", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "0.016666666666666666", "123456789012345678901234567890.5", "1 2", "7\n8",
};

template <class Number>
void expectNumbersReadAsAStreamReadsThem() {
  for (const char* text : kTexts) {
    SCOPED_TRACE(std::string("text \"") + text + "\"");
    std::istringstream stream(text);
    app::CommandArguments args(text);
    // Two reads: the second shows where the first stopped and whether a failure stays.
    for (int read = 0; read < 2; ++read) {
      Number expected = 7, got = 7;
      const bool streamRead = bool(stream >> expected);
      EXPECT_EQ(args.read(got), streamRead) << "read " << read;
      EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "read " << read << ": " << got << " for " << expected;
      EXPECT_EQ(args.failed(), stream.fail()) << "read " << read;
      EXPECT_EQ(args.ended(), stream.eof()) << "read " << read;
    }
  }
}

TEST(CommandArguments, ReadsWholeNumbersAsAStreamReadsThem) {
  expectNumbersReadAsAStreamReadsThem<long long>();
  expectNumbersReadAsAStreamReadsThem<int>();
}

TEST(CommandArguments, ReadsDecimalNumbersAsAStreamReadsThem) {
  expectNumbersReadAsAStreamReadsThem<double>();
  expectNumbersReadAsAStreamReadsThem<float>();
}

TEST(CommandArguments, ReadsWordsAfterNumbersAndTheRestOfTheLineAsAStreamDoes) {
  for (const char* text : kTexts) {
    SCOPED_TRACE(std::string("text \"") + text + "\"");
    std::istringstream stream(text);
    app::CommandArguments args(text);
    double number = 0, expectedNumber = 0;
    std::string word, expectedWord;
    const bool streamRead = (stream >> expectedNumber) && (stream >> expectedWord);
    EXPECT_EQ(args.read(number) && args.read(word), streamRead);
    EXPECT_EQ(word, expectedWord);
    EXPECT_EQ(args.ended(), stream.eof());
  }
  for (const char* text : {"name", "  Main Camera  ", "key  two words\tand a tab", "a\nb", "", "   "}) {
    SCOPED_TRACE(std::string("text \"") + text + "\"");
    std::istringstream stream(text);
    app::CommandArguments args(text);
    std::string expectedWord, word, expectedRest;
    const bool streamRead = bool(stream >> expectedWord);
    EXPECT_EQ(args.read(word), streamRead);
    EXPECT_EQ(word, expectedWord);
    std::getline(stream >> std::ws, expectedRest);
    EXPECT_EQ(args.restOfLine(), expectedRest);
  }
}

}  // namespace
