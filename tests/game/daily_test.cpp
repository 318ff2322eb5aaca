// The daily game's dates, its choice of mode and deal for each, and the streak over sequences of
// dates: played in a row, with a gap, a practice game, a kept game finished on a later date.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/board/brick_inv_mino.h"
#include "game/daily/daily_choice.h"
#include "game/daily/daily_date.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_results.h"
#include "game/daily/daily_streak.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/deal_random.h"
#include "platform/headless/simulated_calendar.h"
#include "support/brick_fixture.h"
#include "support/test_engine.h"

namespace {

using game::DailyDate;

DailyDate dateOf(const char* text) { return game::DateFromText(text).value(); }

TEST(DailyDate, TextsReadBackAsTheirDatesAndOnlyRealDatesRead) {
  // Days count from 1970-01-01, which is 0. The dates include a leap day and the last one that a
  // four-digit year can write.
  const struct {
    const char* text;
    int days;
  } kDates[] = {{"1970-01-01", 0}, {"2026-01-01", 20454}, {"2027-01-04", 20822}, {"2028-02-29", 21243},
                {"9999-12-31", 2932896}};
  for (const auto& date : kDates) {
    EXPECT_EQ(game::DateFromText(date.text), DailyDate{date.days}) << date.text;
    EXPECT_EQ(game::DateText(DailyDate{date.days}), date.text);
  }
  // Dates that do not exist, such as 29 February in 2027, are refused, and so are dates before
  // 1970. The form is strict too: full-width fields, dashes between them, no sign and nothing
  // after the day.
  for (const char* text : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-01-32", "1969-12-31", "2027-1-04",
                           "27-01-04", "2027/01/04", "2027-01-04x", "+027-01-04", ""})
    EXPECT_EQ(game::DateFromText(text), std::nullopt) << text;
  EXPECT_EQ(game::ShortDateText(dateOf("2027-01-04")), "Mon 4 Jan");
}

TEST(DailyDate, ADateRunsFromMidnightToMidnightUtc) {
  const std::time_t midnight = game::DateStartSeconds(dateOf("2027-01-04"));
  EXPECT_EQ(game::DailyDateAt(midnight), dateOf("2027-01-04"));
  EXPECT_EQ(game::DailyDateAt(midnight - 1), dateOf("2027-01-03"));
  // Midnight already belongs to the new date, so the wait there is a full day and not 0. At 18:48
  // it is 5 hours and 12 minutes.
  EXPECT_EQ(game::SecondsToNextDate(midnight), 86400);
  EXPECT_EQ(game::SecondsToNextDate(midnight + 86399), 1);
  EXPECT_EQ(game::SecondsToNextDate(midnight + 3600 * 18 + 48 * 60), 5 * 3600 + 12 * 60);
}

TEST(DailyChoice, EveryModeComesRoundWithinEightDaysAndNoGameTypeTwoDaysRunning) {
  const DailyDate first = dateOf("2026-12-01");
  for (int start = 0; start < 60; ++start) {
    // Eight different keys from eight days mean that no mode repeats among them, and this is
    // checked from 60 starting dates.
    std::set<std::string> modes;
    for (int day = 0; day < 8; ++day) modes.insert(game::DailyChoiceOn({first.days + start + day}).mode->key);
    EXPECT_EQ(modes.size(), 8u) << "from " << game::DateText({first.days + start});
    const DailyDate today{first.days + start};
    // Scenes are compared, not modes: two modes played in one scene would count as the same game
    // type.
    EXPECT_STRNE(game::DailyChoiceOn(today).mode->scene, game::DailyChoiceOn(today.next()).mode->scene);
  }
  // Each mode meets each difficulty within 24 days.
  std::set<std::string> pairs;
  for (int day = 0; day < 24; ++day) {
    const game::DailyChoice choice = game::DailyChoiceOn({first.days + day});
    pairs.insert(std::string(choice.mode->key) + "/" + choice.difficulty);
  }
  // Eight modes at three difficulties make 24 pairs, so in 24 days no pair may come twice.
  EXPECT_EQ(pairs.size(), 24u);
}

TEST(DailyChoice, EachDateAndSourceHasASeedOfItsOwn) {
  std::set<uint64_t> seeds;
  for (int day = 20000; day < 20400; ++day)
    for (game::DealStream stream : {game::DealStream::Pieces, game::DealStream::LineFeed})
      seeds.insert(game::DailyDealSeed({day}, stream));
  // 400 dates with two sources each give 800 seeds; a single shared seed would make the set
  // smaller.
  EXPECT_EQ(seeds.size(), 800u);
  EXPECT_EQ(game::DailyDealSeed({20822}, game::DealStream::Pieces), game::DailyDealSeed({20822}, game::DealStream::Pieces));
}

// One step of a player's daily games: a daily game of `date` finished with `score`, one kept
// (left standing) on `date`, or the main menu opened on `date`.
struct Step {
  enum Kind { Finish, Keep, Open } kind;
  const char* date;
  // Only a Finish step uses this. A kept game brings the score it holds itself, which is 0 in the
  // table below.
  int score = 0;
};

struct StreakCase {
  const char* what;
  std::vector<Step> steps;
  const char* today;
  int streak;
  // A date missing here must have no result at all, which differs from a result of 0.
  std::map<std::string, int> results;  // every date with a result
};

class DailyStreakTable : public testing::TestWithParam<StreakCase> {};

void setDate(engine::Engine& engine, const char* date) {
  // Sets the clock to 01:00 UTC on the date. Earlier steps may have run frames, so the engine's
  // present time is passed along, where tests that set the calendar on a new engine pass 0.
  engine.setCalendar(platform::simulatedCalendarFrom(game::DateStartSeconds(dateOf(date)) + 3600,
                                                     engine.time().realtimeSinceStartup));
}

void run(engine::Engine& engine, const Step& step) {
  setDate(engine, step.date);
  game::RunState& state = game::runState(engine);
  switch (step.kind) {
    case Step::Finish:
      // The run is marked as daily by hand, so no scene has to be played. The reset below keeps
      // the next step from starting inside this daily run.
      state.daily = game::DailyRun{dateOf(step.date)};
      // This is true for a practice game as well: the second Finish on 2027-01-03 passes here, yet
      // that date's result stays 10. The return value therefore does not tell whether the score
      // became the result.
      EXPECT_TRUE(game::CountEndedDailyGame(engine, step.score, {}));
      state.daily.reset();
      break;
    case Step::Keep:
      game::PlayDailyGame(engine);
      // The game has to come to rest before it can be kept. The check on the slot below makes sure
      // of that, as an empty slot would leave the Open step nothing to finish.
      testing_support::stepFrames(engine, 90);
      ASSERT_NE(game::DailyGameInPlay(engine), nullptr);
      game::KeepGameInPlay(engine);
      ASSERT_FALSE(engine.settings().getString(game::keys::kKeptDaily).empty()) << "the game stood still";
      break;
    case Step::Open:
      // Loading the main menu finishes a game kept from an earlier date. One kept on 3 January and
      // met on the 4th gives the 3rd a result of 0, which still carries the streak; met on its own
      // date, it stays kept.
      engine.loadScene(game::scenes::kMainMenu);
      testing_support::stepFrames(engine, 2);
      break;
  }
}

TEST_P(DailyStreakTable, CountsDatesInARowWithAResult) {
  const StreakCase& c = GetParam();
  auto engine = testing_support::makeEngine();
  for (const Step& step : c.steps) run(*engine, step);
  const DailyDate today = dateOf(c.today);
  EXPECT_EQ(game::StreakOn(game::ReadDailyStreak(engine->settings()), today), c.streak);
  std::map<std::string, int> results;
  // Only the fourteen dates ending with the case's today are read, so a table entry outside them
  // could not be matched.
  for (const game::DailyDay& day : game::DailyDaysUpTo(engine->settings(), today, 14))
    if (day.result) results[game::DateText(day.date)] = *day.result;
  EXPECT_EQ(results, c.results);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DailyStreakTable,
    testing::Values(
        StreakCase{"three dates in a row",
                   {{Step::Finish, "2027-01-02", 10}, {Step::Finish, "2027-01-03", 20}, {Step::Finish, "2027-01-04", 30}},
                   "2027-01-04", 3, {{"2027-01-02", 10}, {"2027-01-03", 20}, {"2027-01-04", 30}}},
        StreakCase{"running on the next date, before its game",
                   {{Step::Finish, "2027-01-02", 10}, {Step::Finish, "2027-01-03", 20}},
                   "2027-01-04", 2, {{"2027-01-02", 10}, {"2027-01-03", 20}}},
        StreakCase{"broken by a date without a game",
                   {{Step::Finish, "2027-01-01", 10}, {Step::Finish, "2027-01-02", 20}, {Step::Finish, "2027-01-04", 30}},
                   "2027-01-04", 1, {{"2027-01-01", 10}, {"2027-01-02", 20}, {"2027-01-04", 30}}},
        StreakCase{"gone after a date without a game",
                   {{Step::Finish, "2027-01-01", 10}, {Step::Finish, "2027-01-02", 20}},
                   "2027-01-04", 0, {{"2027-01-01", 10}, {"2027-01-02", 20}}},
        StreakCase{"a practice game counts for nothing",
                   {{Step::Finish, "2027-01-03", 10}, {Step::Finish, "2027-01-03", 99}, {Step::Finish, "2027-01-04", 30}},
                   "2027-01-04", 2, {{"2027-01-03", 10}, {"2027-01-04", 30}}},
        StreakCase{"a game kept over midnight is finished for its date as it stands",
                   {{Step::Finish, "2027-01-02", 10}, {Step::Keep, "2027-01-03"}, {Step::Open, "2027-01-04"},
                    {Step::Finish, "2027-01-04", 30}},
                   "2027-01-04", 3, {{"2027-01-02", 10}, {"2027-01-03", 0}, {"2027-01-04", 30}}},
        StreakCase{"a game kept and not finished on its own date is still kept",
                   {{Step::Keep, "2027-01-04"}, {Step::Open, "2027-01-04"}},
                   "2027-01-04", 0, {}},
        StreakCase{"the clock set back leaves the streak as it stood",
                   {{Step::Finish, "2027-01-03", 10}, {Step::Finish, "2027-01-04", 20}, {Step::Finish, "2027-01-01", 5}},
                   "2027-01-04", 2, {{"2027-01-01", 5}, {"2027-01-03", 10}, {"2027-01-04", 20}}}),
    [](const testing::TestParamInfo<StreakCase>& param) {
      std::string name;
      // GoogleTest allows only letters, digits and underscores in these names, so "three dates in
      // a row" becomes three_dates_in_a_row. The cast is needed because isalnum is undefined for
      // negative char values.
      for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(DailyGame, ItsDealFollowsItsDateAloneAndNeverTouchesTheModesBestOrStatistics) {
  auto engine = testing_support::makeEngine();
  setDate(*engine, "2027-01-04");
  game::PlayDailyGame(*engine);
  testing_support::stepFrames(*engine, 90);
  const game::DailyRun* daily = game::DailyGameInPlay(*engine);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(engine->sceneName(), game::DailyChoiceOn(dateOf("2027-01-04")).mode->scene);
  // Without a dealt piece, the check of the engine's own random source below would pass without
  // proving anything.
  EXPECT_GT(daily->piecesDealt, 0);
  // The game's own source is left alone: what it deals next is what it would have dealt.
  EXPECT_EQ(engine->random().state(), testing_support::makeEngine()->random().state());
  game::CountEndedDailyGame(*engine, 5000, {3, 60});
  for (const game::PlayMode& mode : game::PlayModes()) {
    EXPECT_EQ(engine->settings().getInt(std::string(mode.key) + game::keys::kPlainBestSuffix), 0);
    EXPECT_FALSE(engine->settings().hasKey(std::string(mode.key) + game::keys::kStatisticsSuffix));
  }
  EXPECT_EQ(game::ReadDailyStatistics(engine->settings()).played, 1);
}

// Ascendo's line feed draws from a source of its own: two players whose games deal different
// numbers of pieces between feeds, on different piles, get the same lines.
TEST(DailyGame, AscendosLineFeedsDoNotDependOnWhatWasDealtBeforeThem) {
  std::vector<std::vector<int>> lines[2];
  for (int player = 0; player < 2; ++player) {
    testing_support::BrickGame brick;
    brick.prepare();
    // Set between prepare and load, so the scene already starts as a daily game.
    game::runState(*brick.engine).daily = game::DailyRun{dateOf("2026-12-30")};
    brick.load();
    for (int feed = 0; feed < 4; ++feed) {
      // Draws stand in for dealt pieces: the first player makes 2, 3, 4 and 5 before the four
      // feeds, the second 4, 6, 8 and 10. If the feed shared this source, the lines would drift
      // apart.
      for (int piece = 0; piece < (player + 1) * (feed + 2); ++piece) game::PieceRandom(*brick.engine).range(1, 9);
      // The piles differ too: the settled cells are in columns 0 to 3 for the first player and 5
      // to 8 for the second.
      brick.settle({player * 5 + feed, 3});
      brick.game->MoveAllRowsDown();
      brick.game->AddMinos_TopLine_RandomPositions();
      std::vector<int> line;  // each column's colour in the top row, 0 where the line left it empty
      for (int x = 0; x < brick.game->gridWidth(); ++x) {
        const engine::GameObject* cell = brick.game->grid.at(x, brick.game->gridHeight() - 1);
        line.push_back(cell ? game::CellColour(*cell) : 0);
      }
      lines[player].push_back(line);
    }
  }
  EXPECT_EQ(lines[0], lines[1]);
  // Two feeds of one game must differ, or a line that is the same every time would pass the check
  // above.
  EXPECT_NE(lines[0][0], lines[0][1]);
}

}  // namespace
