// The main menu's own buttons: the eight mode buttons and the sound switch.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "support/main_menu_fixture.h"

namespace {

using testing_support::MainMenuScene;

TEST(MainMenu, ModeButtonsSetTheVariantAndOpenTheirGame) {
  struct Case {
    const char* button;
    bool match3;
    const char* scene;
  };
  // Each scene appears with both variants, since a variant has no scene of its own. Only the
  // Match3 flag tells them apart.
  const Case cases[] = {
      {"b_play_block_8_8_gr", false, "Block_8_8"},
      {"b_play_block_10_10_gr", false, "Block_10_10"},
      {"b_play_block_12_12_gr", false, "Block_12_12"},
      {"b_play_block_8_8_match3_gr", true, "Block_8_8"},
      {"b_play_block_10_10_match3_gr", true, "Block_10_10"},
      {"b_play_block_12_12_match3_gr", true, "Block_12_12"},
      {"b_play_brickInv_gr", false, "BrickInv_12_18"},
      {"b_play_brickInv_match3_gr", true, "BrickInv_12_18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MainMenuScene menu;
    menu.load();
    // Set to the opposite of what the button should give, so a button that left the flag alone
    // would fail.
    game::runState(*menu.engine).Global_Match3_Bool = !c.match3;  // the button, not the start-up, decides
    menu.click(c.button);
    EXPECT_EQ(menu.engine->sceneName(), c.scene);
    EXPECT_EQ(game::runState(*menu.engine).Global_Match3_Bool, c.match3);
  }
}

TEST(MainMenu, TheSoundButtonTogglesOnEveryPressAndShowsTheMatchingPicture) {
  MainMenuScene menu;
  menu.load();
  // The sequence below starts from sound off; were it on, the expected values would all be
  // reversed.
  ASSERT_FALSE(game::runState(*menu.engine).isSound);
  for (bool expected : {true, false, true, false}) {
    menu.pointerAt("b_sound_gr");
    menu.press();
    // Checked while the pointer is still down, so a switch that waited for the release would fail
    // here.
    menu.frames();  // the press alone switches it
    EXPECT_EQ(game::runState(*menu.engine).isSound, expected);
    EXPECT_EQ(menu.shown("b_sound_gr/b_soundOn"), expected);
    // Exactly one picture may show: the off picture is hidden when sound is on and shown when it
    // is off.
    EXPECT_NE(menu.shown("b_sound_gr/b_soundOff"), expected);
    menu.release();
    menu.frames();
    // The release must not switch again, or each full press would end where it began.
    EXPECT_EQ(game::runState(*menu.engine).isSound, expected);
  }
}

}  // namespace
