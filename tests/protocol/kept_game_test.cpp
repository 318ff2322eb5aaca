// Games kept through a kill: the game in progress, killed between two moves as the system kills
// an app, is continued from the main menu as it was, and goes on as if it had never stopped.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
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

// What a continued game must have as it was: the board, the tray or piece, score, counters.
json gameOf(const std::string& answer) {
  const json dump = json::parse(answer);
  json game = dump["block"];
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

}  // namespace
