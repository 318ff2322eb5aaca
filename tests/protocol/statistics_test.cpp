// The statistics as an outside program reads them: scripted games played from the main menu,
// the dump's "stats" after each, the record in the settings, and both again after a restart
// on the same settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "headless_run.h"

namespace {

using nlohmann::json;
using protocol_test::runScript;

// An 8 x 8 block game of four 3 x 3 squares, each 15 points, that ends without a clear: two
// deals of squares, unturned, queued before the first (the second deal follows the third
// placement at once); the squares fill the board's bottom left 6 x 6, where no line is full,
// and the band left over is too narrow for the two squares still in the tray.
std::string fourSquares(const char* modeButton) {
  std::string script = std::string("draws 0 0 0 5 5 5 1 2 3 0 0 0 5 5 5 4 5 6\nclick ") + modeButton + "\nstep 5\n";
  const char* const drops[][2] = {{"0.9", "1 -2.5"}, {"3.5", "4 -2.5"}, {"6.1", "1 0.5"}, {"0.9", "4 0.5"}};
  for (const auto& [slot, to] : drops)
    script += std::string("pointer down ") + slot + " -2.98\nstep\npointer move " + to + "\nstep\npointer up " + to +
              "\nstep 30\n";
  return script;
}

// The figures a dump's statistics and a stored record both hold, side by side.
json recordAsStats(const std::string& record) {
  std::vector<std::string> fields;
  std::stringstream text(record);
  for (std::string field; std::getline(text, field, ';');) fields.push_back(field);
  if (record.ends_with(';')) fields.push_back("");
  json recent = json::array();
  std::stringstream scores(fields.at(6));
  for (std::string score; std::getline(scores, score, ',');) recent.push_back(std::stoi(score));
  return {{"version", std::stoi(fields.at(0))}, {"played", std::stoi(fields.at(1))}, {"best", std::stoi(fields.at(2))},
          {"total", std::stoi(fields.at(3))},   {"cleared", std::stoi(fields.at(4))}, {"seconds", std::stoi(fields.at(5))},
          {"recent", recent}};
}

TEST(StatisticsProtocol, ScriptedGamesAddUpInTheirModesAndOutliveTheProcess) {
  const auto settings = std::filesystem::temp_directory_path() /
                        ("tilvora-statistics-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(settings);
  const std::string script = "step 2\nclick b_agree_gr\nstep 2\ndump\n" + fourSquares("b_play_block_8_8_gr") +
                             "dump\nwait 11\ndump\n" + fourSquares("block_button_retry") +
                             "wait 11\nclick b_mainmenu_gr\nstep 2\ndump\nclick b_play_brickInv_match3_gr\n"
                             "wait 400\ndump\n";
  const protocol_test::ScriptRun run = runScript(script, "--settings " + settings.string());
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 5u);
  const json &menu = run.answers[0], &ended = run.answers[1], &over = run.answers[2], &twice = run.answers[3],
             &brick = run.answers[4];

  EXPECT_EQ(menu["stats"], json::object());
  // Written as the game ends, before its game over screen.
  EXPECT_EQ(ended["scene"], "Block_8_8");
  EXPECT_FALSE(ended["block"]["running"].get<bool>());
  const json one = {{"played", 1}, {"best", 60}, {"total", 60}, {"average", 60}, {"cleared", 0}, {"recent", {60}}};
  ASSERT_TRUE(ended["stats"].contains("Block_8_8"));
  EXPECT_EQ(ended["stats"].size(), 1u);
  const json& first = ended["stats"]["Block_8_8"];
  for (const auto& [figure, value] : one.items()) EXPECT_EQ(first[figure], value) << figure;
  // Its time is the game's, from its first frame to its end, to the second.
  const double played = ended["time"].get<double>() - menu["time"].get<double>();
  EXPECT_NEAR(first["seconds"].get<double>(), played, 1.0);
  EXPECT_EQ(over["scene"], "GameOver");
  EXPECT_EQ(over["stats"], ended["stats"]);

  const json& second = twice["stats"]["Block_8_8"];
  const json two = {{"played", 2}, {"best", 60}, {"total", 120}, {"average", 60}, {"cleared", 0}, {"recent", {60, 60}}};
  for (const auto& [figure, value] : two.items()) EXPECT_EQ(second[figure], value) << figure;

  // Ascendo Match3 left to itself: pieces pile up and clear in groups now and then, and the
  // game ends by itself; its ten seconds of hand-over to the game over screen are no play.
  EXPECT_EQ(brick["scene"], "GameOver");
  ASSERT_EQ(brick["stats"].size(), 2u);
  EXPECT_EQ(brick["stats"]["Block_8_8"], twice["stats"]["Block_8_8"]);
  const json& ascendo = brick["stats"]["BrickInv_12_18_Match3"];
  const int score = brick["settings"]["ScoreTmp"].get<int>();
  EXPECT_GT(score, 0);
  const json expected = {{"played", 1}, {"best", score}, {"total", score}, {"average", score}, {"recent", {score}}};
  for (const auto& [figure, value] : expected.items()) EXPECT_EQ(ascendo[figure], value) << figure;
  EXPECT_GT(ascendo["cleared"].get<int>(), 0);
  EXPECT_GT(ascendo["seconds"].get<int>(), 0);
  EXPECT_LE(ascendo["seconds"].get<double>(), brick["time"].get<double>() - twice["time"].get<double>() - 10 + 1);

  // The settings hold each mode's record under its own key, figure for figure the dump's.
  for (const auto& [mode, figures] : brick["stats"].items()) {
    SCOPED_TRACE(mode);
    const json stored = recordAsStats(brick["settings"][mode + "_Stats"].get<std::string>());
    EXPECT_EQ(stored["version"], 1);
    for (const char* figure : {"played", "best", "total", "cleared", "seconds", "recent"})
      EXPECT_EQ(stored[figure], figures[figure]) << figure;
  }

  const protocol_test::ScriptRun again = runScript("dump\n", "--settings " + settings.string());
  ASSERT_EQ(again.status, 0);
  EXPECT_EQ(again.answers.at(0)["stats"], brick["stats"]);
  std::filesystem::remove(settings);
}

}  // namespace
