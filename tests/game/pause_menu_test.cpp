// The pause menu over both games: every way it opens, Resume (Ascendo's own resume; the block
// game, where nothing is timed, stays as it was), Restart (asked only when there is a score to
// lose) and Home.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "game/automation/game_state.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/modes/settings_keys.h"
#include "support/presses.h"
#include "support/test_engine.h"

namespace {

constexpr const char* kBrick = "BrickInv_12_18";
constexpr const char* kBlock = "Block_10_10";
constexpr const char* kMenu = "PauseMenu(Clone)";

class PauseMenu : public ::testing::Test {
 public:
  void load(const std::string& scene) {
    engine = testing_support::makeEngine();
    engine->loadSceneNow(scene);
    frames(30);
  }
  void frames(int n) { testing_support::stepFrames(*engine, n); }
  void pressEscape() { testing_support::pressBackKey(*engine); }
  // Press and release at the centre of the shown object of that name, a frame each.
  void click(const std::string& name) { testing_support::pressAndRelease(*engine, name); }
  // Opens the menu as the player does: Ascendo's pause button, the block game's own.
  void openMenu() { click(brick() ? "Canvas/b_pause_gr/b_pause" : "Canvas/top_button_gr/b_pause_gr"); }
  bool shown(const std::string& name) const { return engine->world().find(name) != nullptr; }
  game::BrickInvInGame* brick() const { return engine->world().findObjectOfType<game::BrickInvInGame>(); }
  game::BlockInGame* block() const { return engine->world().findObjectOfType<game::BlockInGame>(); }
  // What the game is at this moment: its board, its pieces and its clock.
  std::string state() const {
    return game::automation::board(*engine).toJson().dump() + game::automation::block(*engine).toJson().dump() +
           game::automation::brick(*engine).toJson().dump() + std::to_string(engine->time().time);
  }

  std::unique_ptr<engine::Engine> engine;
};

TEST_F(PauseMenu, OpensOverAscendoWhereverTheGamePausesAndOverTheBlockGameFromItsPauseButton) {
  struct Case {
    const char* what;
    const char* scene;
    std::function<void(PauseMenu&)> pause;
  };
  const Case cases[] = {
      {"Ascendo's pause button", kBrick, [](PauseMenu& t) { t.openMenu(); }},
      {"the app's pause", kBrick, [](PauseMenu& t) { t.engine->notifyPause(true); t.frames(1); }},
      {"the loss of focus", kBrick, [](PauseMenu& t) { t.engine->notifyFocus(false); t.frames(1); }},
      {"the block game's pause button", kBlock, [](PauseMenu& t) { t.openMenu(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(c.scene);
    c.pause(*this);
    EXPECT_TRUE(shown(kMenu));
    EXPECT_TRUE(shown(std::string(kMenu) + "/heading"));
    if (brick()) {
      EXPECT_TRUE(brick()->isPaused);
    }
    EXPECT_EQ(engine->time().timeScale, brick() ? 0.0f : 1.0f);
  }
}

TEST_F(PauseMenu, AQuestionThatHoldsAscendoOpensNoMenu) {
  load(kBrick);
  click("b_home_gr");
  EXPECT_TRUE(brick()->isPaused);
  EXPECT_FALSE(shown(kMenu));
  click("b_keep_playing_gr");
  EXPECT_FALSE(brick()->isPaused);
  EXPECT_FALSE(shown(kMenu));
}

// Resumed by the menu's Resume, by Escape or by the resume button left in the top row, Ascendo
// goes on exactly as it does from its resume button. (That button acts as the finger lands, the
// menu's Resume on its click, a frame later: each game is looked at the same game time later.)
TEST_F(PauseMenu, EveryResumeGoesOnAsAscendosResumeButton) {
  auto play = [this](const std::function<void()>& resume) {
    load(kBrick);
    frames(40);
    openMenu();
    frames(20);
    resume();
    EXPECT_FALSE(shown(kMenu));
    EXPECT_FALSE(brick()->isPaused);
    EXPECT_TRUE(brick()->b_pause->activeSelf());
    EXPECT_FALSE(brick()->b_resume->activeSelf());
    while (engine->time().time < 8.0) frames(1);
    return state();
  };
  const std::string byResumeButton = play([this] { click("Canvas/b_pause_gr/b_resume"); });
  EXPECT_EQ(play([this] { click("b_resume_game_gr"); }), byResumeButton);
  EXPECT_EQ(play([this] { pressEscape(); }), byResumeButton);
}

TEST_F(PauseMenu, OverTheBlockGameItChangesNothingButWhatIsShown) {
  for (const char* close : {"Resume", "Escape", "the pause button again"}) {
    SCOPED_TRACE(close);
    load(kBlock);
    const std::string before = state();
    openMenu();
    frames(120);
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    if (std::string(close) == "Resume") click("b_resume_game_gr");
    else if (std::string(close) == "Escape") pressEscape();
    else openMenu();
    EXPECT_FALSE(shown(kMenu));
    // Nothing moved but the clock, which the block game measures nothing by.
    const std::string after = state();
    EXPECT_EQ(after.substr(0, after.rfind('}') + 1), before.substr(0, before.rfind('}') + 1));
  }
}

TEST_F(PauseMenu, RestartAsksWhenTheGameHasAScoreAndThenStartsTheModeAgain) {
  struct Case {
    const char* scene;
    int score;
  };
  for (const Case& c : {Case{kBrick, 0}, Case{kBrick, 700}, Case{kBlock, 0}, Case{kBlock, 45}}) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.score));
    load(c.scene);
    if (brick()) brick()->score = c.score;
    else block()->score = c.score;
    openMenu();
    const double loadedAt = engine->time().sceneLoadTime;
    click("b_pause_restart_gr");
    EXPECT_EQ(shown("RestartDialog(Clone)"), c.score > 0);
    if (c.score > 0) {
      EXPECT_EQ(engine->time().sceneLoadTime, loadedAt);  // asked, not yet restarted
      click("b_restart_gr");
    }
    EXPECT_GT(engine->time().sceneLoadTime, loadedAt);
    EXPECT_EQ(engine->sceneName(), c.scene);
    EXPECT_FALSE(shown(kMenu));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_EQ(brick() ? brick()->score : block()->score, 0);
    const nlohmann::json saved = game::automation::saved(*engine).toJson();
    for (auto kept = saved.begin(); kept != saved.end(); ++kept)
      EXPECT_EQ((*kept)["score"], 0) << kept.key() << ": only the new game may be kept";
    EXPECT_FALSE(engine->settings().hasKey(brick() ? game::keys::kBrickInv_12_18_HiScore : game::keys::kBlock_10_10_HiScore));
  }
}

TEST_F(PauseMenu, KeepPlayingOverTheRestartQuestionGoesBackToTheMenu) {
  load(kBrick);
  brick()->score = 100;
  openMenu();
  click("b_pause_restart_gr");
  click("b_keep_playing_gr");
  EXPECT_FALSE(shown("RestartDialog(Clone)"));
  EXPECT_TRUE(shown(kMenu));
  EXPECT_TRUE(brick()->isPaused);
  EXPECT_EQ(brick()->score, 100);
}

TEST_F(PauseMenu, HomeAsksLeaveThisGameAndTheGameIsKept) {
  for (const char* scene : {kBrick, kBlock}) {
    SCOPED_TRACE(scene);
    load(scene);
    openMenu();
    click("b_pause_home_gr");
    EXPECT_TRUE(shown("LeaveDialog(Clone)"));
    click("b_leave_gr");
    EXPECT_EQ(engine->sceneName(), "MainMenu");
    EXPECT_EQ(game::automation::saved(*engine).toJson().size(), 1u);
  }
}

TEST_F(PauseMenu, ItsSoundSwitchAndTheTopRowsShowTheSameSound) {
  load(kBrick);
  openMenu();
  click("b_pause_sound_gr");
  EXPECT_TRUE(shown("b_pause_sound_gr/on"));
  EXPECT_TRUE(brick()->b_soundOn->activeSelf());
  EXPECT_FALSE(brick()->b_soundOff->activeSelf());
}

}  // namespace
