// The daily game's deal as players meet it: on each date, two scripts that play differently get
// the same pieces, colours and turns in the same order, and other dates get other deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_run.h"

namespace {

using nlohmann::json;

// From the main menu into the date's daily game.
std::string intoDailyGame(const std::string& date) {
  return "date " + date + "\nstep 2\nclick b_agree_gr\nstep 2\nclick b_daily_gr\nstep 5\nclick b_daily_play_gr\nstep 10\n";
}

// Ascendo left to itself, or played with the side and up keys: either way a piece lands, and
// the next is dealt, now and then.
std::string brickPlay(bool keys) {
  std::string script;
  const char* const moves[] = {"left", "right", "up", "right", "left", "left"};
  for (int turn = 0; turn < 240; ++turn) {
    if (keys) {
      const std::string key = moves[turn % 6];
      script += "key down " + key + "\nstep " + std::to_string(3 + turn % 7) + "\nkey up " + key + "\n";
    }
    script += "step 20\ndump\n";
  }
  return script;
}

// Drops from the tray's three slots onto the board at points a seeded generator chooses: a
// different seed is a different player. A drop where the piece does not fit sends it back.
std::string blockPlay(unsigned seed, int boardSize, float trayY, const float slotX[3]) {
  std::mt19937 choose(seed);
  std::uniform_real_distribution<float> along(0.0f, float(boardSize) - 1.0f);
  std::string script;
  for (int drop = 0; drop < 500; ++drop) {
    const std::string from = std::to_string(slotX[choose() % 3]) + " " + std::to_string(trayY);
    const std::string to = std::to_string(along(choose)) + " " + std::to_string(along(choose));
    script += "pointer down " + from + "\nstep\npointer move " + to + "\nstep 2\npointer up " + to + "\nstep 30\ndump\n";
  }
  return script;
}

// Each deal the dumps show, by its number in the game: the next piece of Ascendo (its name and
// its minos' colours), or each piece of a full tray (name, turn and colours).
std::map<int, json> dealsSeen(const protocol_test::ScriptRun& run) {
  std::map<int, json> deals;
  for (const json& answer : run.answers) {
    if (!answer.contains("daily") || answer["daily"]["playing"].is_null()) continue;
    const int dealt = answer["daily"]["dealt"];
    if (answer["brick"].is_object() && answer["brick"]["preview"].is_object())
      deals[dealt] = answer["brick"]["preview"];
    if (answer["block"].is_object() && answer["block"]["tray"].size() == 3)
      for (int slot = 0; slot < 3; ++slot) {
        const json& piece = answer["block"]["tray"][size_t(slot)];
        json colours = json::array();
        for (const json& mino : piece["minos"]) colours.push_back(mino[2]);
        deals[dealt - 2 + slot] = {piece["name"], piece["rotation"], colours};
      }
  }
  return deals;
}

// A script of the browser build's comparison (tests/web/scripts/), a long daily game played
// by tests/web/daily_player.py.
std::string comparisonScript(const char* name) {
  std::ifstream file(std::string(TILVORA_WEB_SCRIPTS_DIR) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct DailyDate {
  const char* date;
  const char* scene;
  std::string (*player)(int which);
};

const float kSlots10[3] = {1.25f, 4.5f, 7.75f};
const float kSlots8[3] = {0.9f, 3.5f, 6.1f};

TEST(DailyDeal, TwoPlayersOfADateGetTheSameDealAndOtherDatesAnother) {
  const DailyDate kDates[] = {
      {"2026-12-30", "BrickInv_12_18", [](int which) { return intoDailyGame("2026-12-30") + brickPlay(which == 1); }},
      {"2027-01-02", "BrickInv_12_18",
       [](int which) { return which == 0 ? comparisonScript("daily_ascendo.txt") : intoDailyGame("2027-01-02") + brickPlay(true); }},
      {"2027-01-06", "Block_10_10",
       [](int which) {
         return which == 0 ? comparisonScript("daily_block.txt")
                           : intoDailyGame("2027-01-06") + blockPlay(1, 10, -3.6f, kSlots10);
       }},
      {"2027-01-04", "Block_8_8",
       [](int which) { return intoDailyGame("2027-01-04") + blockPlay(unsigned(which + 7), 8, -2.98f, kSlots8); }},
  };
  std::vector<json> firstDeals;
  for (const DailyDate& day : kDates) {
    std::map<int, json> seen[2];
    for (int which = 0; which < 2; ++which) {
      const protocol_test::ScriptRun run = protocol_test::runScript(day.player(which));
      ASSERT_EQ(run.status, 0) << day.date;
      ASSERT_FALSE(run.answers.empty());
      EXPECT_EQ(run.answers.front()["scene"], day.scene) << day.date;
      seen[which] = dealsSeen(run);
    }
    int common = 0;
    for (const auto& [number, deal] : seen[0])
      if (auto other = seen[1].find(number); other != seen[1].end()) {
        EXPECT_EQ(deal, other->second) << day.date << ", deal " << number;
        ++common;
      }
    EXPECT_GE(common, 6) << day.date << ": too few deals seen by both players to compare";
    json first = json::array();
    for (const auto& [number, deal] : seen[0])
      if (number <= 6) first.push_back(deal);
    for (const json& earlier : firstDeals) EXPECT_NE(first, earlier) << day.date << " deals as an earlier date did";
    firstDeals.push_back(first);
  }
}

// The web build is held to the desktop's on these scripts (tests/web/compare_protocol.sh): they
// must reach deep enough into their daily games to compare a good many deals.
TEST(DailyDeal, TheScriptsTheBrowserBuildIsComparedOnDealFiftyPiecesOrMore) {
  for (const char* script : {"daily_ascendo.txt", "daily_block.txt"}) {
    const protocol_test::HeadlessRun run =
        protocol_test::runHeadless(std::string("--script ") + TILVORA_WEB_SCRIPTS_DIR + "/" + script);
    ASSERT_EQ(run.status, 0) << script;
    int mostDealt = 0;
    for (const std::string& line : run.lines) {
      const json answer = json::parse(line);
      if (answer.contains("daily") && !answer["daily"]["playing"].is_null())
        mostDealt = std::max(mostDealt, answer["daily"]["dealt"].get<int>());
    }
    EXPECT_GE(mostDealt, 50) << script;
  }
}

}  // namespace
