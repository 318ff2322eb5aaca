// The menus by keys: Tab, Shift+Tab and the arrows move the focus among the frontmost layer's
// buttons, Enter and Space press the focused one, a ring shows it once a key is used and goes
// with the pointer; in the block game the arrows reach the top row only while no piece is picked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/keyboard/key_focus.h"
#include "game/modes/run_state.h"
#include "support/main_menu_fixture.h"

namespace {

using engine::Key;

class KeyboardMenus : public ::testing::Test {
 public:
  KeyboardMenus() { menu.load(); }

  void tap(Key key) {
    menu.engine->rawInput().keyEvent(key, true);
    menu.frames(1);
    menu.engine->rawInput().keyEvent(key, false);
    menu.frames(1);
  }
  engine::GameObject* focused() const {
    const auto* focus = menu.engine->world().findObjectOfType<game::KeyFocus>();
    return focus ? focus->Focused() : nullptr;
  }
  std::string focusedName() const { return focused() ? focused()->name() : ""; }
  // Tabs round the frontmost buttons until `name` has the focus; fails when it never does.
  void tabTo(const std::string& name) {
    for (int i = 0; i < 30 && focusedName() != name; ++i) tap(Key::Tab);
    ASSERT_EQ(focusedName(), name);
  }
  void press(const std::string& name, Key key = Key::Enter) {
    tabTo(name);
    tap(key);
    menu.frames(2);
  }
  // Every button the focus visits in one round of Tab.
  std::set<std::string> round() {
    std::set<std::string> seen;
    tap(Key::Tab);
    for (int i = 0; i < 40 && seen.insert(focusedName()).second; ++i) tap(Key::Tab);
    return seen;
  }
  bool ringShown() const {
    const engine::GameObject* ring = menu.engine->world().find("focus_ring");
    return ring && focused() && ring->parent() == focused();
  }

  testing_support::MainMenuScene menu;
};

TEST_F(KeyboardMenus, TheRingAppearsWithTheFirstKeyWhereTheFocusIsAndGoesWithThePointer) {
  EXPECT_EQ(focused(), nullptr);
  EXPECT_EQ(menu.engine->world().find("focus_ring"), nullptr);
  tap(Key::Tab);
  const std::string first = focusedName();
  EXPECT_EQ(first, "b_statistics_gr");  // the top left of the screen
  EXPECT_TRUE(ringShown());
  tap(Key::Right);
  EXPECT_EQ(focusedName(), "b_sound_gr");  // the top right
  tap(Key::Space);
  EXPECT_TRUE(game::runState(*menu.engine).isSound);  // a switch that acts on the press
  tap(Key::Shift);  // a Shift alone moves nothing
  menu.engine->rawInput().keyEvent(Key::Shift, true);
  tap(Key::Tab);
  menu.engine->rawInput().keyEvent(Key::Shift, false);
  EXPECT_EQ(focusedName(), first);
  tap(Key::Up);  // round from the first to the last
  const std::string last = focusedName();
  EXPECT_NE(last, first);
  menu.pointerAt(engine::Vec2{0, 0});
  menu.frames(1);
  EXPECT_EQ(focused(), nullptr);
  EXPECT_FALSE(menu.engine->world().find("focus_ring"));
  tap(Key::Down);  // back where it was, not moved by the key that shows it
  EXPECT_EQ(focusedName(), last);
}

TEST_F(KeyboardMenus, AQuestionTakesTheFocusFromTheMenuUnderItAndGivesItBack) {
  const std::set<std::string> mainButtons = round();
  EXPECT_TRUE(mainButtons.contains("b_play_block_8_8_gr"));
  EXPECT_TRUE(mainButtons.contains("b_sound_gr"));
  EXPECT_FALSE(mainButtons.contains("b_quit_question_gr"));  // the back key's, with no hit area
  tap(Key::Escape);  // the quit question
  menu.frames(2);
  EXPECT_EQ(round(), (std::set<std::string>{"b_keep_playing_gr", "b_quit_gr"}));
  press("b_keep_playing_gr", Key::Space);
  EXPECT_FALSE(menu.engine->world().find("QuitDialog(Clone)"));
  EXPECT_EQ(round(), mainButtons);
}

TEST_F(KeyboardMenus, TheModeMenuItsHowToPlayAndTheSettingsPanel) {
  press("b_mode_menu_gr");
  ASSERT_TRUE(menu.engine->world().find("ModeMenu(Clone)"));
  press("b_how_to_play_block_gr");
  EXPECT_EQ(round(), std::set<std::string>{"b_back_gr"});
  press("b_back_gr");
  press("b_mode_hard_gr");
  EXPECT_TRUE(game::runState(*menu.engine).Global_Hard_Bool);
  press("b_close_mode_menu_gr");
  EXPECT_FALSE(menu.engine->world().find("ModeMenu(Clone)"));

  press("b_settings_gr");
  ASSERT_TRUE(menu.engine->world().find("SettingsPanel(Clone)"));
  EXPECT_EQ(round(), (std::set<std::string>{"b_symbols_gr", "b_vibration_gr", "b_volume_down_gr", "b_volume_up_gr",
                                             "b_reduced_motion_gr", "b_settings_done_gr"}));
  const bool symbols = game::runState(*menu.engine).symbolsShown;
  press("b_symbols_gr", Key::Space);
  EXPECT_NE(game::runState(*menu.engine).symbolsShown, symbols);
  press("b_settings_done_gr");
  EXPECT_FALSE(menu.engine->world().find("SettingsPanel(Clone)"));
}

TEST_F(KeyboardMenus, IntoABlockGameItsPauseMenuAndTheGameOverScreen) {
  press("b_play_block_8_8_gr");
  menu.frames(30);
  ASSERT_EQ(menu.engine->sceneName(), "Block_8_8");
  // Tab picks a tray piece here; the arrows reach the top row.
  tap(Key::Right);
  ASSERT_TRUE(focused());
  for (int i = 0; i < 10 && focusedName() != "b_pause_gr"; ++i) tap(Key::Right);
  ASSERT_EQ(focusedName(), "b_pause_gr");
  tap(Key::Enter);
  menu.frames(2);
  ASSERT_TRUE(menu.engine->world().find("PauseMenu(Clone)"));
  press("b_resume_game_gr");
  EXPECT_FALSE(menu.engine->world().find("PauseMenu(Clone)"));

  menu.engine->loadSceneNow("GameOver");
  menu.frames(30);
  press("b_mainmenu_gr");
  menu.frames(2);
  EXPECT_EQ(menu.engine->sceneName(), "MainMenu");
}

}  // namespace
