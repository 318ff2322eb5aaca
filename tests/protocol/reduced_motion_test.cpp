// Reduced motion changes only what is drawn: each golden game played with the switch on gives
// the very answers it gives with it off (board, tray and piece, score, scene, timers, labels,
// sounds, at the same frames), the stored switch itself aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_run.h"

namespace {

const std::filesystem::path kGoldenFolder = TILVORA_GOLDEN_DIR;

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ReducedMotionGames : public ::testing::TestWithParam<std::string> {};

TEST_P(ReducedMotionGames, GiveTheSameAnswersAtTheSameFrames) {
  const std::string script = textOf(kGoldenFolder / (GetParam() + ".txt"));
  protocol_test::ScriptRun moving = protocol_test::runScript(script, "--seed 7");
  protocol_test::ScriptRun still = protocol_test::runScript("setting ReducedMotion 1\n" + script, "--seed 7");
  ASSERT_EQ(moving.status, 0);
  ASSERT_EQ(still.status, moving.status);
  ASSERT_EQ(still.answers.size(), moving.answers.size());
  ASSERT_GT(moving.answers.size(), 10u);
  for (size_t i = 0; i < moving.answers.size(); ++i) {
    nlohmann::json a = moving.answers[i], b = still.answers[i];
    ASSERT_TRUE(b.contains("settings")) << "answer " << i + 1;
    EXPECT_EQ(b["settings"]["ReducedMotion"], 1);
    a.erase("settings");
    b.erase("settings");
    ASSERT_EQ(a, b) << "answer " << i + 1 << " of " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, ReducedMotionGames,
                         ::testing::Values("block_8_8", "block_10_10_match3", "brick_plain", "brick_match3"));

}  // namespace
