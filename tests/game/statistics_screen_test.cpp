// The statistics screen: the mode it opens on, its arrows, the figures and the chart it shows,
// and its way back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/modes/run_state.h"
#include "game/modes/play_modes.h"
#include "game/statistics/statistics_screen.h"
#include "support/main_menu_fixture.h"
#include "support/mode_flags.h"
#include "support/screen_boxes.h"

namespace {

using testing_support::Box;
using testing_support::MainMenuScene;
using testing_support::ModeFlags;

// The screen, after `setUp` has chosen the flags and stored records, at the given screen size.
struct Screen : MainMenuScene {
  // The size, flags and records must be in place before the load, since the screen picks its mode
  // and figures as it starts. The frame after it lets the scene run once before anything is read.
  explicit Screen(const std::function<void(engine::Engine&)>& setUp = {}, engine::Vec2 size = {1080, 1920}) {
    engine->setScreenSize(size);
    if (setUp) setUp(*engine);
    engine->loadSceneNow("Statistics");
    frames(1);
  }
  // Looked up afresh on each call, so it still finds the right screen after the scene has been
  // loaded again. It needs the Statistics scene to be the current one.
  game::StatisticsScreen& screen() const { return *engine->world().findObjectOfType<game::StatisticsScreen>(); }
  std::string shownMode() const { return game::PlayModes()[screen().shownMode()].key; }
  std::string text(const std::string& name) const { return object(name).getComponent<engine::TextLabel>()->text; }
};

void store(engine::Engine& engine, const std::string& mode, const std::string& record) {
  // The key is the mode's key with a suffix: "Block_10_10" is kept under "Block_10_10_Stats". The
  // record's fields are the version, games played, best, total, cleared, seconds and the scores.
  engine.settings().setString(mode + "_Stats", record);
}

TEST(StatisticsScreen, OpensOnTheGameJustPlayedElseTheModeShownLastElseTheModePlayedMost) {
  struct Case {
    const char* name;
    ModeFlags flags;
    const char* lastShown;
    bool played;  // 10 x 10 twice and Ascendo Match3 five times
    const char* mode;
    const char* game;
    const char* variant;
  };
  // The cases go down the order of precedence. Where a later source is also filled in, it names
  // another mode, so a wrong order would show: the flags say 12 x 12 while the last mode shown
  // says 8 x 8.
  const Case cases[] = {
      {"nothing played", {}, "", false, "Block_8_8", "8 x 8", "Plain"},
      {"the flags' game, from the game over screen", {.b12 = true, .match3 = true}, "Block_8_8", true,
       "Block_12_12_Match3", "12 x 12", "Match3"},
      {"no game type: the mode finished or shown last", {.match3 = true}, "BrickInv_12_18", true, "BrickInv_12_18",
       "Ascendo", "Plain"},
      {"none of those: the mode played most", {}, "", true, "BrickInv_12_18_Match3", "Ascendo", "Match3"},
      {"a mode of no such name: the mode played most", {}, "Block_9_9", true, "BrickInv_12_18_Match3", "Ascendo",
       "Match3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Screen s([&c](engine::Engine& engine) {
      testing_support::setModeFlags(engine, c.flags);
      // An empty name means that no mode has been shown or finished in this run.
      game::runState(engine).statisticsMode = c.lastShown;
      if (!c.played) return;
      store(engine, "Block_10_10", "1;2;0;0;0;0;");
      // Five games against two make this the mode played most.
      store(engine, "BrickInv_12_18_Match3", "1;5;0;0;0;0;");
    });
    EXPECT_EQ(s.shownMode(), c.mode);
    EXPECT_EQ(s.text("mode_game"), c.game);
    EXPECT_EQ(s.text("mode_variant"), c.variant);
    const engine::GameObject& dots = s.object("mode_dots");
    // The dots stand in the order of PlayModes(), so the dot with the shown mode's index has the
    // highlight colour and the others do not.
    for (size_t i = 0; i < dots.childCount(); ++i)
      EXPECT_EQ(dots.child(i)->getComponent<engine::SpriteRenderer>()->color,
                i == s.screen().shownMode() ? s.screen().dotShown : s.screen().dotOther);
  }
}

TEST(StatisticsScreen, TheArrowsStepThroughEveryModeRoundAndRoundAndTheChoiceStaysForTheRun) {
  Screen s;
  const auto modes = game::PlayModes();
  // With nothing played the screen opens on mode 0, so after n steps it shows mode n. The last
  // step reaches modes.size(), which the remainder turns into 0: the round is complete.
  for (size_t step = 1; step <= modes.size(); ++step) {
    s.click("b_stats_next_gr");
    EXPECT_EQ(s.shownMode(), modes[step % modes.size()].key);
    EXPECT_EQ(s.text("cleared_caption"), game::ClearedCaption(modes[step % modes.size()]));
  }
  // From the first mode, one step back wraps round to the last.
  s.click("b_stats_previous_gr");
  EXPECT_EQ(s.shownMode(), modes.back().key);
  EXPECT_EQ(game::runState(*s.engine).statisticsMode, modes.back().key);
  // The load makes a new screen, so the mode can only come back from the run state's
  // statisticsMode; the flags name no game here.
  s.engine->loadSceneNow("Statistics");
  s.frames(1);
  EXPECT_EQ(s.shownMode(), modes.back().key);
}

TEST(StatisticsScreen, ShowsTheFiguresAndTheLastScoresAsBarsUpToTheBest) {
  struct Case {
    const char* name;
    const char* mode;
    std::string record;
    std::vector<const char*> figures;  // played, best, average, total, cleared, time
    const char* clearedCaption;
    const char* chartCaption;
    std::vector<int> scores;
    int best;
  };
  // Fifty even scores from 0 to 98: their sum is 2450, which makes the average 49. The total and
  // the best agree with the scores, so reading the record does not adjust them.
  std::string fifty = "1;50;98;2450;0;0;";
  std::vector<int> fiftyScores;
  for (int i = 0; i < 50; ++i) {
    fifty += (i ? "," : "") + std::to_string(i * 2);
    fiftyScores.push_back(i * 2);
  }
  // The times show how units drop out: 125 s is 2 min 5 s; 7384 s is 2 h 3 min, its last 4 s left
  // off; 360059 s is 100 h and 59 s, shown as hours alone. The averages are total over games, as
  // 600 / 4 = 150, and a dash when there are none.
  const Case cases[] = {
      {"none played", "Block_8_8", "", {"0", "—", "—", "0", "0", "0 s"}, "Lines cleared", "Last games", {}, 0},
      {"a few games", "Block_10_10_Match3", "1;4;300;600;7;125;100,300,0,200",
       {"4", "300", "150", "600", "7", "2 min 5 s"}, "Groups cleared", "Last 4 games", {100, 300, 0, 200}, 300},
      {"one game, in hours", "BrickInv_12_18", "1;1;40;40;2;7384;40", {"1", "40", "40", "40", "2", "2 h 3 min"},
       "Rows cleared", "Last game", {40}, 40},
      {"a hundred hours and more: hours alone", "BrickInv_12_18", "1;1;40;40;2;360059;40",
       {"1", "40", "40", "40", "2", "100 h"}, "Rows cleared", "Last game", {40}, 40},
      // A best from before the statistics stands above every bar.
      {"the best from an older game", "Block_12_12", "1;3;1000;1500;0;59;500,250,0",
       {"3", "1000", "500", "1500", "0", "59 s"}, "Lines cleared", "Last 3 games", {500, 250, 0}, 1000},
      {"fifty games", "BrickInv_12_18_Match3", fifty, {"50", "98", "49", "2450", "0", "0 s"}, "Groups cleared",
       "Last 50 games", fiftyScores, 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Screen s([&c](engine::Engine& engine) {
      // No game flag is set, so this name decides which mode the screen opens on.
      game::runState(engine).statisticsMode = c.mode;
      store(engine, c.mode, c.record);
    });
    // In the same order as the figures of each case, since the two are matched by index.
    const char* const figureNames[] = {"playedText", "bestText", "averageText", "totalText", "clearedText", "timeText"};
    for (size_t i = 0; i < std::size(figureNames); ++i) EXPECT_EQ(s.text(figureNames[i]), c.figures[i]) << figureNames[i];
    EXPECT_EQ(s.text("cleared_caption"), c.clearedCaption);
    EXPECT_EQ(s.text("chart_caption"), c.chartCaption);
    // The notice for an empty chart and the best line exclude each other: one of them is shown,
    // depending on whether there are scores.
    EXPECT_EQ(s.shown("chart_empty"), c.scores.empty());
    EXPECT_EQ(s.shown("chart_best"), !c.scores.empty());
    if (!c.scores.empty()) {
      EXPECT_EQ(s.text("best_label"), "★ best " + std::to_string(c.best));
    }

    // One bar a score, oldest at the left, each as high as its score against the best (a score
    // of 0 a sliver), side by side inside the chart, standing on its bottom; the best's in gold.
    const game::StatisticsScreen& screen = s.screen();
    const engine::GameObject& bars = s.object("chart_bars");
    const engine::Vec2 origin = bars.position().xy();
    // The bars' parent stands at the chart's lower left corner, and the chart extends right and up
    // from there.
    const Box chart{origin, origin + screen.chartSize};
    size_t shown = 0;
    float lastRight = chart.min.x;
    for (size_t i = 0; i < bars.childCount(); ++i) {
      const engine::GameObject& bar = *bars.child(i);
      // There may be more bar objects than scores; the unused ones are inactive and do not count.
      if (!bar.activeInHierarchy()) continue;
      // Guards the index on the next line: one bar too many ends the test here instead of reading
      // past the scores.
      ASSERT_LT(shown, c.scores.size());
      const int score = c.scores[shown++];
      const auto& sprite = *bar.getComponent<engine::SpriteRenderer>();
      const Box box = testing_support::worldBox(bar, {0, 0}, sprite.drawnSize());
      EXPECT_TRUE(box.inside(chart)) << "bar " << i << ": " << box;
      EXPECT_NEAR(box.min.y, chart.min.y, 1e-4) << "bar " << i;
      // The strict comparison asks for a gap before the first bar and between neighbours, and it
      // also proves the order from left to right.
      EXPECT_GT(box.min.x, lastRight) << "bar " << i;
      lastRight = box.max.x;
      const float height = box.max.y - box.min.y;
      if (score == 0) {
        EXPECT_GT(height, 0.0f) << "bar " << i;
      } else {
        // With a best of 300, a score of 100 takes a third of the chart's height; with an older
        // best of 1000, a score of 500 takes half.
        EXPECT_NEAR(height / screen.chartSize.y, float(score) / float(c.best), 1e-4) << "bar " << i;
      }
      // Every score equal to the best is gold. When the best comes from an older game, as with
      // 1000 above, no bar is.
      EXPECT_EQ(sprite.color, score == c.best ? screen.bestBarColor : screen.barColor) << "bar " << i;
    }
    // The loop has only ruled out too many bars; this rules out too few.
    EXPECT_EQ(shown, c.scores.size());
  }
}

TEST(StatisticsScreen, TheWayBackLeadsToWhereTheScreenWasOpened) {
  struct Case {
    const char* name;
    const char* from;  // "" : loaded straight
    ModeFlags flags;
    bool backKey;
    const char* shows;
  };
  const Case cases[] = {
      {"the main menu, its button", "MainMenu", {}, false, "Block_8_8"},
      {"the main menu, the back key", "MainMenu", {}, true, "Block_8_8"},
      {"the game over screen, its button", "GameOver", {.b10 = true, .match3 = true, .hard = true}, false,
       "Block_10_10_Match3"},
      {"the game over screen, the back key", "GameOver", {.brick = true, .classic = true}, true, "BrickInv_12_18"},
      {"nowhere: loaded by name", "", {}, false, "Block_8_8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainMenuScene s;
    testing_support::setModeFlags(*s.engine, c.flags);
    if (*c.from) {
      s.load();
      if (std::string(c.from) != "MainMenu") {
        // Set a second time because the main menu's start-up clears the game choice, which the
        // game over screen needs.
        testing_support::setModeFlags(*s.engine, c.flags);
        s.engine->loadSceneNow(c.from);
        s.frames(1);
      }
      s.click("b_statistics_gr");
      // The click only asks for the scene; this further frame lets the load take place.
      s.frames(1);
    } else {
      s.engine->loadSceneNow("Statistics");
      s.frames(1);
    }
    ASSERT_EQ(s.engine->sceneName(), "Statistics");
    const auto& screen = *s.engine->world().findObjectOfType<game::StatisticsScreen>();
    EXPECT_EQ(game::PlayModes()[screen.shownMode()].key, std::string(c.shows));
    if (c.backKey) {
      // The key is held for one frame and then released, so that the screen sees a whole press.
      s.engine->rawInput().keyEvent(engine::Key::Escape, true);
      s.frames(1);
      s.engine->rawInput().keyEvent(engine::Key::Escape, false);
    } else {
      s.click("b_close_statistics_gr");
    }
    s.frames(1);
    // A screen loaded straight has nowhere to return to and falls back on the main menu.
    EXPECT_EQ(s.engine->sceneName(), *c.from ? c.from : "MainMenu");
    if (std::string(c.from) == "GameOver") {
      // The game played is still the flags' game: "Play again" plays it again.
      const game::RunState& run = game::runState(*s.engine);
      EXPECT_EQ(run.Global_Match3_Bool, c.flags.match3);
      EXPECT_EQ(run.Global_Hard_Bool, c.flags.hard);
      EXPECT_EQ(run.Global_BrickInv_Game_Bool, c.flags.brick);
      EXPECT_EQ(run.Global_Block_10_10_Game_Bool, c.flags.b10);
    }
  }
}

}  // namespace
