// Games kept through a kill: the game in progress, killed between two moves as the system kills
// an app, is continued from the main menu as it was, and goes on as if it had never stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_run.h"

namespace {

using nlohmann::json;

// A golden script cut at its dumps: what comes before the first, then each move.
std::vector<std::string> movesOf(const std::string& name) {
  std::ifstream in(std::filesystem::path(TILVORA_GOLDEN_DIR) / (name + ".txt"));
  std::vector<std::string> parts(1);
  for (std::string line; std::getline(in, line);) {
    if (line == "dump") parts.emplace_back();
    else if (!line.empty() && line[0] != '#') parts.back() += line + "\n";
  }
  return parts;
}

// What a continued game must have as it was: the board, the tray or piece and preview, score,
// counters; `part` is the dump's part of the game, "block" or "brick".
json gameOf(const std::string& answer, const char* part = "block") {
  const json dump = json::parse(answer);
  json game = dump[part];
  game["board"] = dump["board"];
  game["scene"] = dump["scene"];
  game["flags"] = dump["flags"];
  game["flags"].erase("isSound");  // off at every launch, as ever
  return game;
}

// The answers of a script run to its end with these arguments.
std::vector<std::string> answersOf(const std::string& script, const std::string& args) {
  protocol_test::ScriptRun run = protocol_test::runScript(script, args);
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> answers;
  for (const json& answer : run.answers) answers.push_back(answer.dump());
  return answers;
}

TEST(KeptGames, AKilledBlockGameIsContinuedAsItWasAndGoesOnAsIfItHadNeverStopped) {
  const std::vector<std::string> moves = movesOf("block_10_10_match3");
  ASSERT_GT(moves.size(), 12u);
  const std::string settle = "wait 2\ndump\n";  // the last move's clearing and the moves check end
  std::string before = moves[0], after;
  for (size_t i = 1; i <= 6; ++i) before += moves[i];
  for (size_t i = 7; i <= 12; ++i) after += moves[i];
  const auto folder = std::filesystem::temp_directory_path() / ("tilvora-kept-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string killed = (folder / "killed.db").string(), whole = (folder / "whole.db").string();

  const std::vector<std::string> uninterrupted = answersOf(before + settle + after + settle, "--seed 7 --settings " + whole);
  ASSERT_EQ(uninterrupted.size(), 2u);

  protocol_test::HeadlessRun first = protocol_test::runHeadlessThenKill({"--seed", "7", "--settings", killed}, before + settle, 1);
  EXPECT_EQ(first.status, SIGKILL);
  ASSERT_EQ(first.lines.size(), 1u);
  EXPECT_EQ(gameOf(first.lines[0]), gameOf(uninterrupted[0]));

  // Another seed: the continued game's draws come from what was kept, not from the launch.
  const std::vector<std::string> continued =
      answersOf("step 3\nquery b_continue_gr\nclick b_continue_gr\n" + settle + after + settle,
                "--seed 8 --settings " + killed);
  ASSERT_EQ(continued.size(), 3u);
  EXPECT_TRUE(json::parse(continued[0])["active"].get<bool>());
  EXPECT_EQ(gameOf(continued[1]), gameOf(first.lines[0]));
  EXPECT_EQ(gameOf(continued[2]), gameOf(uninterrupted[1]));
  std::filesystem::remove_all(folder);
}

// An Ascendo game of a golden script, kept as the system pauses the app and killed then, between
// two moves: the moves up to `cut` are played before, those up to `end` after.
struct KeptBrickCase {
  const char* script;
  const char* mode;
  size_t cut, end;
};

void PrintTo(const KeptBrickCase& c, std::ostream* out) { *out << c.script; }

class KeptBrickGames : public ::testing::TestWithParam<KeptBrickCase> {};

TEST_P(KeptBrickGames, AKilledGameIsContinuedPausedAsItWasAndGoesOnAsIfItHadNeverStopped) {
  const KeptBrickCase& c = GetParam();
  const std::vector<std::string> moves = movesOf(c.script);
  ASSERT_GT(moves.size(), c.end);
  std::string before, after;
  for (size_t i = 0; i <= c.cut; ++i) before += moves[i];
  // First, untouched, frame by frame past the next rise step (a second at the first speed
  // level): the rise timer and its hold gate go on as they were.
  constexpr size_t kWatchedFrames = 64;
  for (size_t i = 0; i < kWatchedFrames; ++i) after += "step 1\ndump\n";
  for (size_t i = c.cut + 1; i <= c.end; ++i) after += moves[i];
  after += "dump\n";
  // The pause reaches the game at the next frame: it pauses itself and is kept.
  const std::string pause = "app pause\nstep 1\ndump\n";
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tilvora-kept-" + std::string(c.script) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string killed = (folder / "killed.db").string(), whole = (folder / "whole.db").string();

  const std::vector<std::string> uninterrupted =
      answersOf(before + pause + "app resume\nclick b_resume\n" + after, "--seed 7 --settings " + whole);
  ASSERT_EQ(uninterrupted.size(), kWatchedFrames + 2);

  protocol_test::HeadlessRun first =
      protocol_test::runHeadlessThenKill({"--seed", "7", "--settings", killed}, before + pause, 1);
  EXPECT_EQ(first.status, SIGKILL);
  ASSERT_EQ(first.lines.size(), 1u);
  const json atKill = json::parse(first.lines[0]);
  EXPECT_EQ(gameOf(first.lines[0], "brick"), gameOf(uninterrupted[0], "brick"));
  EXPECT_EQ(atKill["saved"][c.mode]["score"], atKill["brick"]["score"]);

  // The game reads its clock in single precision, so two clocks round a rise step's due time
  // alike only where they read alike: the continued run lets the menu run until its clock reads
  // what the killed one read (the click on Continue and the game's first frame take three
  // frames), and both go on from the same time. Another seed: the draws come from what was kept.
  const auto framesBeforeKill = std::lround(atKill["time"].get<double>() * 60);
  const std::string continueThenResume =
      "query b_continue_gr\nclick b_continue_gr\nstep 2\ndump\nquery b_resume\nclick b_resume\n";
  const std::vector<std::string> continued =
      answersOf("step " + std::to_string(framesBeforeKill - 3) + "\n" + continueThenResume + after,
                "--seed 8 --settings " + killed);
  ASSERT_EQ(continued.size(), kWatchedFrames + 4);
  EXPECT_TRUE(json::parse(continued[0])["active"].get<bool>());
  EXPECT_EQ(json::parse(continued[1])["time"], atKill["time"]);
  EXPECT_EQ(gameOf(continued[1], "brick"), gameOf(first.lines[0], "brick"));
  EXPECT_TRUE(json::parse(continued[2])["active"].get<bool>()) << "the resume button shows";
  for (size_t i = 1; i < uninterrupted.size(); ++i)
    ASSERT_EQ(gameOf(continued[i + 2], "brick"), gameOf(uninterrupted[i], "brick")) << "answer " << i;
  std::filesystem::remove_all(folder);
}

// Both are killed while the rise timer's own steps hold their piece's vertical gate (its first
// move made, its wait gathered), so that the next step passes it as it would have. Plain: the third landing after the continuation brings a line (its columns and
// colours drawn). Match3: groups clear after the continuation, pass after pass.
INSTANTIATE_TEST_SUITE_P(Variants, KeptBrickGames,
                         ::testing::Values(KeptBrickCase{"brick_plain", "BrickInv_12_18", 10, 17},
                                           KeptBrickCase{"brick_match3", "BrickInv_12_18_Match3", 28, 33}),
                         [](const auto& variant) { return std::string(variant.param.script); });

}  // namespace
