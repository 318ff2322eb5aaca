// The way out of every screen: the back key (Escape) in each scene, the home buttons, the
// leave question's two answers (nothing of a left game is stored) and the quit question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/block/block_in_game.h"
#include "game/modes/game_mode.h"
#include "game/modes/settings_keys.h"
#include "support/presses.h"
#include "support/test_engine.h"

namespace {


class Leaving : public ::testing::Test {
 public:
  // The 30 frames after loading let the scene start and settle before a test presses something.
  void load(const std::string& scene) {
    engine->loadSceneNow(scene);
    testing_support::stepFrames(*engine, 30);
  }
  void pressEscape() { testing_support::pressBackKey(*engine); }
  // Press and release at the centre of the shown object of that name, a frame each.
  void click(const std::string& name) { testing_support::pressAndRelease(*engine, name); }
  bool shown(const std::string& name) const { return engine->world().find(name) != nullptr; }
  // Usable only while a brick scene is loaded, since the pointer found is used unchecked. The
  // object belongs to the scene, so ask again after a load.
  game::BrickInvInGame& brick() const { return *engine->world().findObjectOfType<game::BrickInvInGame>(); }

  // Each test gets its own engine, and tests that run several cases replace it between them.
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
};

TEST_F(Leaving, TheBackKeyTakesEachScreensWayBack) {
  struct Case {
    const char* what;
    std::function<void(Leaving&)> setUp;
    std::function<void(Leaving&)> expect;
  };
  // Each case prepares a screen, gets one Escape and then checks the result. The setup must leave
  // the screen waiting for that key, with dialogs already open where the case is about closing
  // them.
  const Case cases[] = {
      {"a block game asks before leaving",
       [](Leaving& t) { t.load("Block_10_10"); },
       [](Leaving& t) {
         EXPECT_TRUE(t.shown("LeaveDialog(Clone)"));
         EXPECT_EQ(t.engine->sceneName(), "Block_10_10");
       }},
      {"the brick game asks and pauses",
       [](Leaving& t) { t.load("BrickInv_12_18"); },
       [](Leaving& t) {
         EXPECT_TRUE(t.shown("LeaveDialog(Clone)"));
         EXPECT_TRUE(t.brick().isPaused);
         EXPECT_EQ(t.engine->time().timeScale, 0);
       }},
      {"an open leave question closes",
       [](Leaving& t) {
         t.load("Block_8_8");
         // Opens the question by the home button, so that the Escape that follows meets it open
         // and has to close it.
         t.click("b_home_gr");
       },
       [](Leaving& t) { EXPECT_FALSE(t.shown("LeaveDialog(Clone)")); }},
      {"the main menu asks before quitting",
       [](Leaving& t) {
         // A count of 1 stands for terms already agreed to. Without it the menu opens with the
         // terms panel, as in the next case.
         t.engine->settings().setInt(game::keys::kAgreeCount, 1);
         t.load("MainMenu");
       },
       [](Leaving& t) {
         EXPECT_TRUE(t.shown("QuitDialog(Clone)"));
         // Escape may only ask. The quit itself waits for the dialog's button.
         EXPECT_FALSE(t.engine->quitRequested());
       }},
      {"the terms panel stays, under the quit question",
       [](Leaving& t) { t.load("MainMenu"); },
       [](Leaving& t) {
         EXPECT_TRUE(t.shown("QuitDialog(Clone)"));
         EXPECT_TRUE(t.shown("Start_Game_Terms_Menu"));
       }},
      {"an open mode menu closes, and nothing more",
       [](Leaving& t) {
         t.engine->settings().setInt(game::keys::kAgreeCount, 1);
         t.load("MainMenu");
         t.click("b_mode_menu_gr");
       },
       [](Leaving& t) {
         EXPECT_FALSE(t.shown("ModeMenu(Clone)"));
         // One Escape takes one step back: it closes the mode menu and must not go on to the quit
         // question.
         EXPECT_FALSE(t.shown("QuitDialog(Clone)"));
       }},
      {"the game over screen goes to the main menu",
       [](Leaving& t) { t.load("GameOver"); },
       [](Leaving& t) { EXPECT_EQ(t.engine->sceneName(), "MainMenu"); }},
      {"the rate menu closes and the game starts again",
       [](Leaving& t) { t.load("RateMenu"); },
       [](Leaving& t) { EXPECT_EQ(t.engine->sceneName(), "Block_10_10"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine drops the scene, settings and time scale of the case before, such as the agreed
    // terms, which would hide the terms panel in a later case.
    engine = testing_support::makeEngine();
    c.setUp(*this);
    pressEscape();
    c.expect(*this);
  }
}

TEST_F(Leaving, TheHomeButtonAsksInBothGames) {
  for (const char* scene : {"Block_12_12", "BrickInv_12_18"}) {
    SCOPED_TRACE(scene);
    engine = testing_support::makeEngine();
    load(scene);
    click("b_home_gr");
    EXPECT_TRUE(shown("LeaveDialog(Clone)"));
  }
}

TEST_F(Leaving, LeaveGoesToTheMainMenuAndStoresNothing) {
  load("BrickInv_12_18");
  // A score other than zero, so that a stored result would show in the checks below.
  brick().score = 800;
  click("b_home_gr");
  click("b_leave_gr");
  EXPECT_EQ(engine->sceneName(), "MainMenu");
  EXPECT_EQ(engine->time().timeScale, 1);  // the held game's pause ends with it
  EXPECT_EQ(engine->settings().getInt(game::keys::kScoreTmp), 0);
  // Checks for the key itself, since reading the value could not tell a stored 0 from none.
  EXPECT_FALSE(engine->settings().hasKey(game::keys::kBrickInv_12_18_HiScore));
}

// Covers both states a game can be in when the question opens. A running game is paused by the
// question and resumed by the answer; a game already paused has to stay paused.
TEST_F(Leaving, KeepPlayingResumesOnlyWhatTheQuestionPaused) {
  load("BrickInv_12_18");
  click("b_home_gr");
  click("b_keep_playing_gr");
  EXPECT_FALSE(shown("LeaveDialog(Clone)"));
  EXPECT_FALSE(brick().isPaused);
  EXPECT_EQ(engine->time().timeScale, 1);

  // Paused before the question opens, so the question must notice that this pause is not its own.
  brick().PauseGame();  // the player's own pause stays
  click("b_home_gr");
  click("b_keep_playing_gr");
  EXPECT_TRUE(brick().isPaused);
}

TEST_F(Leaving, AFinishedGameHasNothingToLeave) {
  load("Block_10_10");
  // Marks the game as finished while its scene is still loaded, the state in which Escape must not
  // ask.
  engine->world().findObjectOfType<game::BlockInGame>()->BlockInGame_bool = false;
  pressEscape();
  EXPECT_FALSE(shown("LeaveDialog(Clone)"));
}

TEST_F(Leaving, TheBackKeyWaitsWhileAFingerIsDown) {
  load("Block_8_8");
  // Pressed without a release, so the pointer counts as down while Escape arrives.
  engine->rawInput().press();  // a drag under way
  pressEscape();
  EXPECT_FALSE(shown("LeaveDialog(Clone)"));
  engine->rawInput().release();
  // Escape is pressed anew once the pointer is up, which shows that the wait ends with the
  // release.
  pressEscape();
  EXPECT_TRUE(shown("LeaveDialog(Clone)"));
}

TEST_F(Leaving, QuitEndsTheApp) {
  engine->settings().setInt(game::keys::kAgreeCount, 1);
  load("MainMenu");
  // Escape only opens the question. The quit is requested by the button clicked next.
  pressEscape();
  click("b_quit_gr");
  EXPECT_TRUE(engine->quitRequested());
}

// A page in a browser cannot close itself: the main menu's back goes to the system (the
// browser's back leaves the page) and offers no Quit; every other screen's back is the game's.
TEST_F(Leaving, WhereTheSystemEndsTheAppTheMainMenuHandsItTheBack) {
  int leaves = 0;
  // The third service is the one that hands leaving to the system; setting it is what changes the
  // main menu's back. It counts through a reference to a local, so it must not be called after the
  // test body ends.
  engine->system() = engine::SystemServices({}, {}, [&] { ++leaves; });
  engine->settings().setInt(game::keys::kAgreeCount, 1);
  load("MainMenu");
  pressEscape();
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(shown("QuitDialog(Clone)"));

  // The same engine goes on with the service still set. A block game must ask its own question,
  // and the count stays at 1.
  load("Block_8_8");
  pressEscape();
  EXPECT_TRUE(shown("LeaveDialog(Clone)"));
  EXPECT_EQ(leaves, 1);
}

}  // namespace
