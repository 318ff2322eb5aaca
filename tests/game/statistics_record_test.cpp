// A mode's statistics as kept in the settings: one text record a mode, which reads back as it
// was written, and reads as something sane whatever the store holds instead (damaged text, a
// figure out of range, a value of another kind), so that the next game counts on from there.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/modes/run_state.h"
#include "game/statistics/statistics_store.h"
#include "support/test_engine.h"

namespace {

using game::GameTally;
using game::ModeStatistics;

ModeStatistics stats(int played, int best, int total, int cleared, int seconds, std::vector<int> recent) {
  ModeStatistics s;
  s.played = played;
  s.best = best;
  s.total = total;
  s.cleared = cleared;
  s.seconds = seconds;
  s.recent = std::move(recent);
  return s;
}

std::string join(const std::vector<int>& scores) {
  std::string text;
  for (size_t i = 0; i < scores.size(); ++i) text += (i ? "," : "") + std::to_string(scores[i]);
  return text;
}

std::vector<int> counting(int from, int to) {
  std::vector<int> scores;
  for (int s = from; s <= to; ++s) scores.push_back(s);
  return scores;
}

TEST(StatisticsRecord, EveryStoredTextReadsAsSaneFigures) {
  struct Case {
    const char* name;
    std::string record;
    ModeStatistics read;
  };
  const std::string huge = "99999999999999999999999";
  const Case cases[] = {
      {"never written", "", {}},
      {"as written", "1;3;120;300;4;50;80,100,120", stats(3, 120, 300, 4, 50, {80, 100, 120})},
      {"no games", "1;0;0;0;0;0;", {}},
      // Records of another shape or version are not read figure by figure: nothing says where
      // each figure stands.
      {"not a record", "garbage", {}},
      {"another version", "2;3;120;300;4;50;80,100,120", {}},
      {"no version", ";3;120;300;4;50;80,100,120", {}},
      {"a field short", "1;3;120;300;4;50", {}},
      {"a field over", "1;3;120;300;4;50;80,100,120;7", {}},
      {"cut short in the scores", "1;3;120;300;4;50;80,1", stats(3, 120, 300, 4, 50, {80, 1})},
      {"figures that are no whole numbers read 0", "1;x;1e3;0x10; 7;3.5;", {}},
      {"negative figures read 0", "1;-5;-100;-300;-4;-50;", {}},
      {"figures beyond the int read its largest", "1;" + huge + ";7;" + huge + ";" + huge + ";" + huge + ";7",
       stats(INT_MAX, 7, INT_MAX, INT_MAX, INT_MAX, {7})},
      {"scores that are no whole numbers drop out, negative ones read 0", "1;5;0;30;0;0;10,abc,,-3,20,2.5",
       stats(5, 20, 30, 0, 0, {10, 0, 20})},
      {"a huge score reads the int's largest", "1;1;0;0;0;0;" + huge, stats(1, INT_MAX, INT_MAX, 0, 0, {INT_MAX})},
      {"more scores than games: a game each", "1;1;60;110;0;0;50,60", stats(2, 60, 110, 0, 0, {50, 60})},
      {"a best below a score kept rises to it", "1;2;10;110;0;0;50,60", stats(2, 60, 110, 0, 0, {50, 60})},
      {"a total below the scores kept rises to their sum", "1;4;60;1;0;0;50,60", stats(4, 60, 110, 0, 0, {50, 60})},
      {"a total above the best in every game falls to it", "1;2;10;1000;0;0;", stats(2, 10, 20, 0, 0, {})},
      {"sixty scores: the last fifty", "1;60;60;1830;0;0;" + join(counting(1, 60)),
       stats(60, 60, 1830, 0, 0, counting(11, 60))},
      {"more scores than a store should hold", "1;0;0;0;0;0;" + join(std::vector<int>(100000, 3)),
       stats(50, 3, 150, 0, 0, std::vector<int>(50, 3))},
      {"bytes that are no text", "1;\xff\xfe;5;5;0;0;5", stats(1, 5, 5, 0, 0, {5})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ModeStatistics read = game::StatisticsFromRecord(c.record);
    EXPECT_EQ(read, c.read) << game::StatisticsRecord(read);
    // What reads back is kept as it read, and the average never passes the best.
    EXPECT_EQ(game::StatisticsFromRecord(game::StatisticsRecord(read)), read);
    EXPECT_LE(read.average(), read.best);
  }
}

TEST(StatisticsRecord, AGameAddsItsScoreAndTallyAndTheLastFiftyScoresStay) {
  ModeStatistics s;
  EXPECT_EQ(s.average(), 0);
  for (int game = 1; game <= 60; ++game) s.addGame(game * 10, GameTally{.cleared = 2, .seconds = 29.6});
  EXPECT_EQ(s, stats(60, 600, 18300, 120, 60 * 30, [] {
              std::vector<int> last;
              for (int game = 11; game <= 60; ++game) last.push_back(game * 10);
              return last;
            }()));
  EXPECT_EQ(s.average(), 305);

  // Figures that have come to the int's limit stay there; a score or tally below 0 counts 0.
  ModeStatistics full = stats(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, {INT_MAX});
  full.addGame(INT_MAX, GameTally{.cleared = INT_MAX, .seconds = 1e300});
  EXPECT_EQ(full, stats(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, {INT_MAX, INT_MAX}));
  ModeStatistics odd;
  odd.addGame(-5, GameTally{.cleared = -3, .seconds = -1});
  EXPECT_EQ(odd, stats(1, 0, 0, 0, 0, {0}));
}

// Through the settings store as the game keeps it: a record damaged there, or a value of another
// kind under its key, reads as something sane, and the game that ends next counts on from it.
TEST(StatisticsRecord, TheNextGameCountsOnFromWhateverTheStoreHeld) {
  struct Case {
    const char* name;
    void (*store)(engine::SettingsStore&);
    ModeStatistics after;  // the 8 x 8 game's statistics once a game of 40 has ended
  };
  const Case cases[] = {
      {"nothing stored", [](engine::SettingsStore&) {}, stats(1, 40, 40, 3, 12, {40})},
      {"an integer under the key",
       [](engine::SettingsStore& s) { s.setInt("Block_8_8_Stats", 5); }, stats(1, 40, 40, 3, 12, {40})},
      {"damaged text", [](engine::SettingsStore& s) { s.setString("Block_8_8_Stats", "1;;\x01;"); },
       stats(1, 40, 40, 3, 12, {40})},
      {"a figure out of range",
       [](engine::SettingsStore& s) { s.setString("Block_8_8_Stats", "1;-7;90;90;1;1;90"); },
       stats(2, 90, 130, 4, 13, {90, 40})},
      // The best is the mode's best as the menus show it, also from games before the statistics.
      {"a best score from before the statistics",
       [](engine::SettingsStore& s) { s.setInt("Block_8_8_HiScore", 700); }, stats(1, 700, 40, 3, 12, {40})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = testing_support::makeEngine();
    game::runState(*engine).Global_Block_8_8_Game_Bool = true;
    c.store(engine->settings());
    game::RecordFinishedGame(*engine, 40, GameTally{.cleared = 3, .seconds = 12.2});
    const game::PlayMode& mode = *game::PlayModeNamed("Block_8_8");
    EXPECT_EQ(game::ReadStatistics(engine->settings(), mode), c.after);
    EXPECT_EQ(game::runState(*engine).statisticsMode, "Block_8_8");
    // Every other mode is untouched.
    for (const game::PlayMode& other : game::PlayModes()) {
      if (&other == &mode) continue;
      EXPECT_EQ(game::ReadStatistics(engine->settings(), other), ModeStatistics{}) << other.key;
    }
  }
}

TEST(StatisticsRecord, EachModeKeepsItsOwnRecordUnderItsOwnKeyAndNoGameTypeCountsNothing) {
  struct Case {
    bool game::RunState::*type;
    bool match3;
    const char* key;
  };
  const Case cases[] = {
      {&game::RunState::Global_Block_8_8_Game_Bool, false, "Block_8_8_Stats"},
      {&game::RunState::Global_Block_8_8_Game_Bool, true, "Block_8_8_Match3_Stats"},
      {&game::RunState::Global_Block_10_10_Game_Bool, false, "Block_10_10_Stats"},
      {&game::RunState::Global_Block_10_10_Game_Bool, true, "Block_10_10_Match3_Stats"},
      {&game::RunState::Global_Block_12_12_Game_Bool, false, "Block_12_12_Stats"},
      {&game::RunState::Global_Block_12_12_Game_Bool, true, "Block_12_12_Match3_Stats"},
      {&game::RunState::Global_BrickInv_Game_Bool, false, "BrickInv_12_18_Stats"},
      {&game::RunState::Global_BrickInv_Game_Bool, true, "BrickInv_12_18_Match3_Stats"},
  };
  auto engine = testing_support::makeEngine();
  game::RecordFinishedGame(*engine, 10, {});
  EXPECT_TRUE(engine->settings().entries().empty()) << "no game type, nothing counted";
  int score = 0;
  for (const Case& c : cases) {
    game::RunState& run = game::runState(*engine);
    for (bool game::RunState::*type : {&game::RunState::Global_Block_8_8_Game_Bool, &game::RunState::Global_Block_10_10_Game_Bool,
                                       &game::RunState::Global_Block_12_12_Game_Bool, &game::RunState::Global_BrickInv_Game_Bool})
      run.*type = false;
    run.*c.type = true;
    run.Global_Match3_Bool = c.match3;
    game::RecordFinishedGame(*engine, ++score, {});
  }
  score = 0;
  for (const Case& c : cases) {
    const std::string s = std::to_string(++score);
    EXPECT_EQ(engine->settings().getString(c.key), "1;1;" + s + ";" + s + ";0;0;" + s);
  }
  EXPECT_EQ(engine->settings().entries().size(), std::size(cases));
}

}  // namespace
