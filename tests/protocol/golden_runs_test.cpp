// Golden runs: whole games played by the fixed scripts of golden/, whose every answer must hash
// to the value committed beside the script. The same script giving the same answers run after
// run is checked elsewhere; these catch a change of behaviour between commits. A deliberate
// change of behaviour records the new values in the same commit and says why:
//
//   TILVORA_GOLDEN_RECORD=1 build/tests/tilvora_protocol_tests --gtest_filter='*GoldenRuns*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_run.h"

namespace {

const std::filesystem::path kGoldenFolder = TILVORA_GOLDEN_DIR;
const char* const kSeed = "7";  // the seed the scripts were played with

// FNV-1a, 64 bits, as 16 hex digits: enough to tell one answer from another, stable everywhere.
std::string hashOf(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3u;
  static const char* const kDigits = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[size_t(i)] = kDigits[hash & 0xf];
  return hex;
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class GoldenRuns : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRuns, EveryAnswerHashesToItsRecordedValue) {
  const std::filesystem::path script = kGoldenFolder / (GetParam() + ".txt");
  const std::filesystem::path recorded = kGoldenFolder / (GetParam() + ".hashes");
  protocol_test::HeadlessRun run = protocol_test::runHeadless("--seed " + std::string(kSeed) + " --script " + script.string());
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> hashes;
  for (const std::string& line : run.lines) hashes.push_back(hashOf(line));
  if (std::getenv("TILVORA_GOLDEN_RECORD")) {
    std::ofstream out(recorded);
    for (const std::string& hash : hashes) out << hash << "\n";
    GTEST_SKIP() << "recorded " << hashes.size() << " answers in " << recorded;
  }
  const std::vector<std::string> expected = linesOf(recorded);
  ASSERT_FALSE(expected.empty()) << "nothing recorded in " << recorded;
  for (size_t i = 0; i < std::min(hashes.size(), expected.size()); ++i)
    ASSERT_EQ(hashes[i], expected[i]) << "answer " << i + 1 << " of " << script << " changed:\n" << run.lines[i];
  EXPECT_EQ(hashes.size(), expected.size()) << "answers of " << script;
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenRuns,
                         ::testing::Values("block_8_8", "block_10_10_match3", "brick_plain", "brick_match3"));

}  // namespace
