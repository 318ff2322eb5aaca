// The game over screen: the best-score rule, the key of each game, the retry button of each
// game family, the fallback to plain 10 x 10, and the way back to the main menu.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <sstream>

#include "engine/services/local_ads_sdk.h"
#include "game/game_components.h"
#include "game/game_over/game_over_controller.h"
#include "game/modes/run_state.h"
#include "platform/headless/simulated_calendar.h"
#include "support/mode_flags.h"
#include "support/test_engine.h"

namespace {

using game::GameOverController;
using testing_support::stepFrames;

// The tests that run several cases assign a new engine for each, so stored settings and mode flags
// don't carry over. A controller returned by open belongs to the engine of that moment and must
// not be used once it is replaced or reset.
struct GameOverScreen : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();

  // The screen after a game that ended with `score`, started.
  GameOverController& open(int score) {
    // The score reaches the screen through this setting, so it has to be written before the scene
    // loads and its controller starts.
    engine->settings().setInt("ScoreTmp", score);
    engine->loadSceneNow("GameOver");
    stepFrames(*engine, 1);
    auto* controller = engine->world().findObjectOfType<GameOverController>();
    // A throw is used because a fatal gtest assertion can't leave a function that returns a value.
    // The framework reports the exception as a failure of the test.
    if (!controller) throw std::logic_error("no GameOverController in GameOver");
    return *controller;
  }
  // The second argument lets the lookup find hidden objects as well, which a check for something
  // not shown depends on. The name must exist in the scene, since the result is used without a
  // null check.
  bool shown(const char* name) { return engine->world().find(name, true)->activeInHierarchy(); }
};

TEST_F(GameOverScreen, OnlyAScoreAboveTheBestIsStoredAndCrowned) {
  struct Case {
    const char* name;
    int score;
    std::optional<int> best;  // none: the key was never written
    bool newBest;
    std::optional<int> storedAfter;
  };
  // A missing best counts as 0 and the score must be strictly above it: 0 against none writes
  // nothing, 250 against 250 changes nothing, and 251 is stored.
  const Case cases[] = {
      {"first game, nothing scored", 0, std::nullopt, false, std::nullopt},
      {"first game with points", 10, std::nullopt, true, 10},
      {"against a stored 0", 10, 0, true, 10},
      {"equal to the best", 250, 250, false, 250},
      {"one short of the best", 249, 250, false, 250},
      {"one above the best", 251, 250, true, 251},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine = testing_support::makeEngine();
    game::runState(*engine).Global_Block_8_8_Game_Bool = true;
    if (c.best) engine->settings().setInt("Block_8_8_HiScore", *c.best);
    GameOverController& screen = open(c.score);
    EXPECT_EQ(screen.score_GameOver_Text->text, std::to_string(c.score));
    EXPECT_EQ(screen.hiScore_GameOver_Text->text, std::to_string(c.storedAfter.value_or(0)));
    EXPECT_EQ(shown("kubok_new_best"), c.newBest);
    EXPECT_EQ(shown("score_gr"), !c.newBest);
    // The key is checked apart from its value because reading a missing key also gives 0. Only
    // this line tells an unwritten best from a stored 0.
    EXPECT_EQ(engine->settings().hasKey("Block_8_8_HiScore"), c.storedAfter.has_value());
    EXPECT_EQ(engine->settings().getInt("Block_8_8_HiScore"), c.storedAfter.value_or(0));
  }
}

// Runs SQL on a settings file as another program would.
void runOnFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  char* error = nullptr;
  // The failure is non-fatal, so the message is still freed and the connection still closed.
  // Freeing is harmless when there was no error, as the pointer is then null.
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(GameOverScreen, ABestThatCannotBeReadIsNeverLowered) {
  struct Case {
    const char* name;
    bool bestReadDuringTheGame;  // as the game scenes do for their best-score display
    int score;
    bool newBest;
    const char* bestShown;
    int storedAfter;
  };
  // A best of 250 that was never read can't be compared, so even 300 earns no crown, a dash is
  // shown and 250 stays in the file. Once it was read during the game, 300 beats the remembered
  // 250 and is stored later.
  const Case cases[] = {
      {"unread best, lower score", false, 100, false, "-", 250},
      {"unread best, higher score", false, 300, false, "-", 250},
      {"best read during the game, lower score", true, 100, false, "250", 250},
      {"best read during the game, higher score", true, 300, true, "300", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempAssets folder;
    const std::string path = folder.root() + "/settings.db";
    std::ostringstream warnings;
    engine::SettingsStore::open(path, warnings)->setInt("Block_8_8_HiScore", 250);
    // The engine is put together by hand because its settings must sit on a real file that can be
    // broken and mended from outside.
    engine = std::make_unique<engine::Engine>(
        engine::EngineConfig{TILVORA_ASSET_DIR, {1080, 1920}, 1, false, platform::simulatedCalendar},
        engine::SettingsStore::open(path, warnings),
        std::make_unique<engine::LocalAdsSdk>(engine::LocalAdsSdk::Mode::Offline),
        engine::SystemServices::headless(), game::registerGameComponents);
    game::runState(*engine).Global_Block_8_8_Game_Bool = true;
    // The value is not needed here; the read alone makes the best known to the store before the
    // table goes away.
    if (c.bestReadDuringTheGame) engine->settings().getInt("Block_8_8_HiScore");
    // From here on the game can neither read nor write its settings.
    runOnFile(path, "ALTER TABLE settings RENAME TO settings_away");
    GameOverController& screen = open(c.score);
    EXPECT_EQ(screen.score_GameOver_Text->text, std::to_string(c.score));
    EXPECT_EQ(screen.hiScore_GameOver_Text->text, c.bestShown);
    EXPECT_EQ(shown("kubok_new_best"), c.newBest);
    // The file works again before the game closes, which saves what it kept.
    runOnFile(path, "ALTER TABLE settings_away RENAME TO settings");
    // The engine must close after the table is back, or the kept 300 would have nowhere to go.
    // This also ends the engine before the case's folder and warnings stream go out of scope, and
    // the controller reference dies with it.
    engine.reset();
    EXPECT_EQ(engine::SettingsStore::open(path, warnings)->getInt("Block_8_8_HiScore"),
              c.storedAfter);
  }
}

TEST_F(GameOverScreen, EachGameHasItsOwnBestAndItsFamilysRetryButton) {
  struct Case {
    void (*set)(game::RunState&);
    const char* key;
    bool brick;
  };
  const Case cases[] = {
      {[](game::RunState& run) { run.Global_BrickInv_Game_Bool = true; }, "BrickInv_12_18_HiScore", true},
      {[](game::RunState& run) { run.Global_BrickInv_Game_Bool = run.Global_Match3_Bool = true; },
       "BrickInv_12_18_Match3_HiScore", true},
      {[](game::RunState& run) { run.Global_Block_8_8_Game_Bool = true; }, "Block_8_8_HiScore", false},
      {[](game::RunState& run) { run.Global_Block_8_8_Game_Bool = run.Global_Match3_Bool = true; },
       "Block_8_8_Match3_HiScore", false},
      {[](game::RunState& run) { run.Global_Block_10_10_Game_Bool = true; }, "Block_10_10_HiScore", false},
      {[](game::RunState& run) { run.Global_Block_10_10_Game_Bool = run.Global_Match3_Bool = true; },
       "Block_10_10_Match3_HiScore", false},
      {[](game::RunState& run) { run.Global_Block_12_12_Game_Bool = true; }, "Block_12_12_HiScore", false},
      {[](game::RunState& run) { run.Global_Block_12_12_Game_Bool = run.Global_Match3_Bool = true; },
       "Block_12_12_Match3_HiScore", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine = testing_support::makeEngine();
    c.set(game::runState(*engine));
    game::runState(*engine).Global_Hard_Bool = true;  // the difficulty never enters the key
    GameOverController& screen = open(40);
    EXPECT_EQ(screen.bestScoreKey(), c.key);
    EXPECT_EQ(shown("brick_button_retry"), c.brick);
    EXPECT_EQ(shown("block_button_retry"), !c.brick);
    // The new best went under this game's key and no other.
    std::vector<std::string> bests;
    // The list is compared whole, so a match3 game that also wrote its plain mode's best would
    // fail. ScoreTmp is in the same settings but doesn't have this ending.
    for (const auto& entry : engine->settings().entries())
      if (entry.key.ends_with("HiScore")) bests.push_back(entry.key);
    EXPECT_EQ(bests, std::vector<std::string>{c.key});
  }
}

TEST_F(GameOverScreen, WithNoGameTypeOrAllFourItCountsAsPlainTenByTen) {
  for (bool allFour : {false, true}) {
    SCOPED_TRACE(allFour ? "all four type flags" : "no type flag");
    engine = testing_support::makeEngine();
    // Match3 is on in both cases to show that the fallback drops it: the best goes under the plain
    // key, and afterwards 10 x 10 is the only flag left.
    testing_support::setModeFlags(*engine, {allFour, allFour, allFour, allFour, true});
    GameOverController& screen = open(30);
    EXPECT_EQ(screen.bestScoreKey(), "Block_10_10_HiScore");
    EXPECT_EQ(engine->settings().getInt("Block_10_10_HiScore"), 30);
    EXPECT_TRUE(shown("block_button_retry"));
    EXPECT_FALSE(shown("brick_button_retry"));
    EXPECT_EQ(testing_support::currentModeFlags(*engine), (testing_support::ModeFlags{.b10 = true}));
  }
}

TEST_F(GameOverScreen, TheMainMenuButtonLeavesForTheMainMenu) {
  game::runState(*engine).Global_Block_12_12_Game_Bool = true;
  open(5);
  engine::GameObject* button = engine->world().find("b_mainmenu_gr");
  ASSERT_NE(button, nullptr);
  // The pointer takes screen coordinates, so the button's world position goes through the camera.
  // It stays there for the release, which makes press and release fall on the same button.
  engine->rawInput().pointerScreen = engine->mainCamera()->worldToScreen(button->position().xy());
  engine->rawInput().press();
  // The press needs a frame of its own; with the release in the same frame, the check that a press
  // alone keeps the screen open would not be possible.
  stepFrames(*engine, 1);
  EXPECT_EQ(engine->sceneName(), "GameOver");  // a press alone does nothing
  engine->rawInput().release();
  stepFrames(*engine, 1);
  EXPECT_EQ(engine->sceneName(), "MainMenu");
}

}  // namespace
