// The daily screen: the main menu's way there and its way back, what it says of today (the
// game, the result, the streak, the wait for the next one), its chart of the last dates, its
// main button's three faces, and the daily game it starts, which names itself as one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/daily/b_daily.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_results.h"
#include "game/daily/daily_screen.h"
#include "game/daily/daily_texts.h"
#include "game/kept/kept_block_game.h"
#include "game/kept/kept_daily_game.h"
#include "game/menus/mode_names.h"
#include "game/modes/game_mode.h"
#include "game/modes/settings_keys.h"
#include "platform/headless/simulated_calendar.h"
#include "support/main_menu_fixture.h"

namespace {

using game::DailyDate;

DailyDate dateOf(const char* text) { return *game::DateFromText(text); }

// The main menu with the calendar at `seconds` into `date` (UTC).
struct Daily : testing_support::MainMenuScene {
  // The calendar is set before any scene loads, so the first screen a test opens already has its
  // date. The default is 05:00 UTC, 19 hours before midnight; tests about midnight pass their own
  // seconds.
  explicit Daily(const char* date = "2027-01-04", int seconds = 5 * 3600) : today(dateOf(date)) {
    engine->setCalendar(platform::simulatedCalendarFrom(game::DateStartSeconds(today) + seconds, 0));
  }
  // Goes straight to the daily screen, past the main menu. Results, streaks and kept games must be
  // in the settings before this call, since opening the screen also finishes a game kept from an
  // earlier date.
  void open() {
    engine->loadSceneNow("Daily");
    frames(1);
  }
  std::string text(const std::string& name) const { return object(name).getComponent<engine::TextLabel>()->text; }
  // The button has one picture for idle and one for pushed, each with a label of its own, and the
  // two must agree or the words would change during a press.
  std::string playLabel() const {
    const std::string idle = text("b_daily_play_gr/idle/label");
    EXPECT_EQ(text("b_daily_play_gr/pushed/label"), idle);
    return idle;
  }
  // Writes only the date's own key, the prefix followed by a text such as 2027-01-04. The streak
  // is stored apart and stays as it was.
  void result(DailyDate date, int score) const {
    engine->settings().setInt(game::keys::kDailyResultPrefix + game::DateText(date), score);
  }
  // A streak is stored as its length and the last date it counts, and the screen judges the length
  // by that date: a streak of 5 that ended two days before today shows as none.
  void streak(DailyDate last, int length) const {
    engine->settings().setInt(game::keys::kDailyStreak, length);
    engine->settings().setString(game::keys::kDailyStreakLast, game::DateText(last));
  }
  // A game of `score` kept in the daily slot for `date`, whose game is a block game.
  void keep(DailyDate date, int score) const {
    const game::DailyChoice choice = game::DailyChoiceOn(date);
    game::KeptBlockGame kept;
    kept.difficulty = choice.difficulty;
    kept.score = score;
    // A square board with every cell 0, its side taken from the mode the date chooses, so that the
    // kept game fits the daily game it is stored for.
    kept.cells.assign(size_t(choice.mode->boardSize), std::vector<int>(size_t(choice.mode->boardSize), 0));
    kept.tray = {{{"Bl_Tet_I_1", 0, {1}}, {"Bl_Tet_I_1", 0, {2}}, {"Bl_Tet_I_1", 0, {3}}}};
    engine->settings().setString(game::keys::kKeptDaily,
                                 game::WriteKeptDailyGame({date, choice.mode->key, 7, game::WriteKeptBlockGame(kept)}));
  }
  DailyDate today;
};

TEST(DailyScreen, TheMainMenusDailyButtonOpensItAndItsBackButtonOrTheBackKeyReturns) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the back key" : "the back button");
    Daily menu;
    menu.load();
    menu.click("b_daily_gr");
    menu.frames(1);
    ASSERT_EQ(menu.engine->sceneName(), "Daily");
    EXPECT_EQ(menu.text("Title"), "Daily game");
    if (byKey) {
      // Press and release get a frame each, so the engine sees the key go down and come up
      // separately.
      menu.engine->rawInput().keyEvent(engine::Key::Escape, true);
      menu.frames(1);
      menu.engine->rawInput().keyEvent(engine::Key::Escape, false);
      menu.frames(1);
    } else {
      menu.click("b_daily_back_gr");
    }
    menu.frames(1);
    EXPECT_EQ(menu.engine->sceneName(), "MainMenu");
  }
}

// The main menu's Daily button carries today's date, and a menu left open over midnight turns to
// the new one.
TEST(DailyScreen, TheMainMenusDailyButtonShowsTodaysDateThroughMidnight) {
  Daily menu("2027-01-04", 86400 - 30);
  menu.load();
  // Gathers the texts of the date labels that can be seen. Comparing the whole list with a single
  // text also proves that exactly one is showing, as labels on hidden pictures are left out.
  const auto dates = [&] {
    std::vector<std::string> shown;
    for (engine::Component* c : menu.engine->world().componentsOfType<game::TodaysDailyDate>())
      if (c->gameObject().activeInHierarchy()) shown.push_back(c->gameObject().getComponent<engine::TextLabel>()->text);
    return shown;
  };
  EXPECT_EQ(dates(), std::vector<std::string>{"Mon 4 Jan"});
  // A second is 60 frames, so this runs 32 seconds from a start 30 seconds before midnight and
  // ends about two seconds into 5 January. The menu is not loaded again, so the label has to
  // change by itself.
  menu.frames(60 * 32);
  EXPECT_EQ(dates(), std::vector<std::string>{"Tue 5 Jan"});
}

TEST(DailyScreen, SaysTodaysGameItsResultTheStreakAndWhatItsButtonDoes) {
  const DailyDate today = dateOf("2027-01-05"), yesterday = today.previous();
  struct Case {
    const char* name;
    std::function<void(const Daily&)> setUp;
    const char* result;
    const char* streak;
    const char* play;
  };
  const Case cases[] = {
      {"nothing played", [](const Daily&) {}, "Not played yet", "No streak yet", "Play"},
      {"a streak up to yesterday: today may yet extend it",
       [&](const Daily& d) {
         d.result(yesterday, 800);
         d.streak(yesterday, 3);
       },
       "Not played yet", "Streak: 3 days", "Play"},
      {"a streak that ended the day before yesterday", [&](const Daily& d) { d.streak(yesterday.previous(), 5); },
       "Not played yet", "No streak yet", "Play"},
      {"today's result: the rest is practice",
       [&](const Daily& d) {
         d.result(today, 1234);
         d.streak(today, 1);
       },
       "Today's result: 1234", "Streak: 1 day", "Practice"},
      {"today's game kept", [&](const Daily& d) { d.keep(today, 90); }, "In progress: 90", "No streak yet", "Continue"},
      {"a practice game kept",
       [&](const Daily& d) {
         // With both a result and a kept game for today, the text gives the result and not the
         // kept 90, while the button still offers to continue.
         d.result(today, 1234);
         d.streak(today, 2);
         d.keep(today, 90);
       },
       "Today's result: 1234", "Streak: 2 days", "Continue"},
      {"yesterday's game kept: it is finished as it stands, its score yesterday's result",
       [&](const Daily& d) { d.keep(yesterday, 77); }, "Not played yet", "Streak: 1 day", "Play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Daily d("2027-01-05");
    c.setUp(d);
    d.open();
    EXPECT_EQ(d.text("date_text"), "Tue 5 Jan");
    EXPECT_EQ(d.text("mode_text"), "12 x 12 · Match3 · Classic");
    EXPECT_EQ(d.text("result_text"), c.result);
    EXPECT_EQ(d.text("streak_text"), c.streak);
    EXPECT_EQ(d.playLabel(), c.play);
    // The game's own answer must match the button: today has a kept score exactly when the label
    // is Continue. Yesterday's kept game gives none here.
    EXPECT_EQ(game::TodaysKeptDailyScore(*d.engine).has_value(), std::string(c.play) == "Continue");
  }
}

TEST(DailyScreen, TheWaitForTheNextGameSaysHoursAndMinutesRoundedUp) {
  const std::pair<int, const char*> cases[] = {
      {5 * 3600 + 12 * 60, "Next game in 5 h 12 min"},
      {5 * 3600 + 11 * 60 + 1, "Next game in 5 h 12 min"},
      {3 * 3600, "Next game in 3 h"},
      {86400, "Next game in 24 h"},
      {59 * 60, "Next game in 59 min"},
      {12 * 60, "Next game in 12 min"},
      {60, "Next game in 1 min"},
      {1, "Next game in 1 min"},
  };
  // Seconds are rounded up to whole minutes: 18661 seconds are 311 minutes and 1 second, which
  // becomes 312, or 5 h 12 min. A part that is zero is left out, as in 3 h or 59 min, and the last
  // second still reads 1 min.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(game::NextDailyText(seconds), text) << seconds << " s";
}

TEST(DailyScreen, TheWaitStaysCurrentAndTheNextDateReachesTheOpenScreen) {
  Daily d("2027-01-04", 86400 - 150);  // 23:57:30
  d.result(d.today, 500);
  d.open();
  EXPECT_EQ(d.text("next_text"), "Next game in 3 min");
  EXPECT_EQ(d.playLabel(), "Practice");
  // The screen opened with 150 seconds left, two and a half minutes, shown as 3. After 31 more
  // seconds about 119 are left, just under two minutes, so the text becomes 2.
  d.frames(60 * 31);
  EXPECT_EQ(d.text("next_text"), "Next game in 2 min");
  // With the 31 seconds before, this makes 151, about one second past midnight, and the remaining
  // wait rounds up to 24 h. The screen stays open throughout. The result of 500 belongs to the
  // date before, so the button goes from Practice to Play.
  d.frames(60 * 120);
  EXPECT_EQ(d.text("date_text"), "Tue 5 Jan");
  EXPECT_EQ(d.text("mode_text"), "12 x 12 · Match3 · Classic");
  EXPECT_EQ(d.text("result_text"), "Not played yet");
  EXPECT_EQ(d.text("next_text"), "Next game in 24 h");
  EXPECT_EQ(d.playLabel(), "Play");
  EXPECT_EQ(d.text("last_date"), "Tue 5 Jan");
}

// The dates and texts the code writes are in the game's font, which is cut to what it shows:
// every month and weekday, every text of the screen.
TEST(DailyScreen, EveryTextItWritesIsInTheFont) {
  for (int month = 0; month < 24; ++month) {
    Daily d("2027-01-04");
    // Each round moves to the next month and four weekdays on: round 1 is 32 days later, Friday 5
    // February after Monday 4 January. Any seven rounds in a row so meet all seven weekdays.
    d.today = {d.today.days + month * 31 + month % 7};
    d.engine->setCalendar(platform::simulatedCalendarFrom(game::DateStartSeconds(d.today) + 600, 0));
    // A result and a streak one year, today's game in progress the next.
    if (month < 12) {
      // This number contains all ten digits, so the result text needs each of them from the font.
      d.result(d.today, 1234567890);
      d.streak(d.today, 2);
      d.keep(d.today.previous(), 1);
    } else {
      d.keep(d.today, 1234567890);
    }
    d.open();
    const engine::Font& font = d.engine->assets().font();
    std::vector<engine::GlyphQuad> fallback;
    // The question mark's glyph stands for what the font draws in place of a character it lacks.
    // Its texture position is what the check below compares.
    font.layoutLine("?", fallback);
    for (const engine::Component* component : d.engine->world().componentsInCreationOrder()) {
      const auto* label = dynamic_cast<const engine::TextLabel*>(component);
      if (!label) continue;
      const std::string& text = label->text;
      for (size_t at = 0, length = 1; at < text.size(); at += length) {
        // One character: a UTF-8 lead byte and the continuation bytes after it.
        for (length = 1; at + length < text.size() && (text[at + length] & 0xC0) == 0x80;) ++length;
        // The middle dot in the mode text is the bytes C2 B7, and B7 masked with C0 gives 80, so
        // both are taken together. Split, they would not be a character at all.
        const std::string character = text.substr(at, length);
        std::vector<engine::GlyphQuad> quads;
        font.layoutLine(character, quads);
        // A real question mark matches the fallback by nature, so it is excepted. A character that
        // draws no quad passes as well.
        EXPECT_FALSE(character != "?" && quads.size() == 1 && quads[0].uvMin == fallback[0].uvMin)
            << "the font lacks \"" << character << "\" of \"" << text << "\"";
      }
    }
  }
}

TEST(DailyScreen, TheChartShowsFourteenDatesAgainstTheirBestTodayMarkedAndEmptyDatesAsStubs) {
  Daily d;
  d.result({d.today.days - 13}, 500);
  // The highest result sets the scale: 1000 fills the chart's height, the 500 of 13 days before
  // reaches half and today's 250 a quarter.
  d.result(d.today.previous(), 1000);
  d.result(d.today, 250);
  d.open();
  const auto& screen = *d.engine->world().findObjectOfType<game::DailyScreen>();
  const engine::GameObject& bars = d.object("chart_bars");
  ASSERT_EQ(bars.childCount(), size_t(game::DailyScreen::kChartDates));
  // Below zero, so that a first bar at x 0 passes; each later bar must stand to the right of the
  // one before it.
  float lastX = -1;
  for (size_t i = 0; i < bars.childCount(); ++i) {
    SCOPED_TRACE("bar " + std::to_string(i));
    const engine::GameObject& bar = *bars.child(i);
    const auto& sprite = *bar.getComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_GT(bar.localPosition().x, lastX);
    lastX = bar.localPosition().x;
    const float high = screen.chartSize.y;
    if (i == 0) {
      EXPECT_FLOAT_EQ(sprite.size.y, high / 2);
      EXPECT_EQ(sprite.color, screen.barColor);
    } else if (i == 12) {
      EXPECT_FLOAT_EQ(sprite.size.y, high);
      EXPECT_EQ(sprite.color, screen.barColor);
    } else if (i == 13) {
      EXPECT_FLOAT_EQ(sprite.size.y, high / 4);
      EXPECT_EQ(sprite.color, screen.todayBarColor);
    } else {
      EXPECT_LT(sprite.size.y, 0.1f);
      EXPECT_GT(sprite.size.y, 0);
      EXPECT_EQ(sprite.color, screen.emptyBarColor);
    }
  }
  EXPECT_LE(lastX, screen.chartSize.x);
  EXPECT_EQ(d.text("first_date"), "Tue 22 Dec");
  EXPECT_EQ(d.text("last_date"), "Mon 4 Jan");
}

TEST(DailyScreen, PlayStartsTodaysModeAndDifficultyAsADailyGameThatSaysSo) {
  struct Case {
    const char* date;
    bool played;  // the date has its result already
    const char* scene;
    const char* label;
  };
  const Case cases[] = {
      {"2027-01-04", false, "Block_8_8", "8 x 8 · Plain · Daily: Hard"},
      {"2027-01-04", true, "Block_8_8", "8 x 8 · Plain · Daily practice: Hard"},
      {"2027-01-10", false, "BrickInv_12_18", "Ascendo · Match3 · Daily: Hard"},
      {"2027-01-11", true, "Block_10_10", "10 x 10 · Match3 · Daily practice: Classic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Daily d(c.date);
    if (c.played) d.result(d.today, 10);
    d.load();
    // Both buttons are clicked as a player would, so the main menu, the daily screen and the start
    // of the game are tested as one path.
    d.click("b_daily_gr");
    d.frames(1);
    d.click("b_daily_play_gr");
    d.frames(2);
    const game::DailyChoice choice = game::DailyChoiceOn(d.today);
    ASSERT_EQ(d.engine->sceneName(), c.scene);
    EXPECT_EQ(game::CurrentPlayMode(*d.engine), choice.mode);
    EXPECT_STREQ(game::DifficultyName(*d.engine), choice.difficulty);
    ASSERT_NE(game::DailyGameInPlay(*d.engine), nullptr);
    EXPECT_EQ(game::DailyGameInPlay(*d.engine)->date, d.today);
    EXPECT_EQ(d.text("mode_label"), c.label);
  }
}

}  // namespace
