// The main menu's own buttons: the eight mode buttons and the sound switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/modes/game_mode.h"
#include "game/sound/sound_controller.h"
#include "support/main_menu_fixture.h"
#include "support/test_engine.h"

namespace {

using game::GameMode;
using testing_support::MainMenuScene;

TEST(MainMenu, ModeButtonsSetTheVariantAndOpenTheirGame) {
  struct Case {
    const char* button;
    bool match3;
    const char* scene;
  };
  const Case cases[] = {
      {"b_play_block_8_8_gr", false, "Block_8_8"},
      {"b_play_block_10_10_gr", false, "Block_10_10"},
      {"b_play_block_12_12_gr", false, "Block_12_12"},
      {"b_play_block_8_8_match3_gr", true, "Block_8_8"},
      {"b_play_block_10_10_match3_gr", true, "Block_10_10"},
      {"b_play_block_12_12_match3_gr", true, "Block_12_12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MainMenuScene menu;
    menu.load();
    GameMode::Global_Match3_Bool = !c.match3;  // the button, not the start-up, decides
    menu.click(c.button);
    EXPECT_EQ(menu.engine->sceneName(), c.scene);
    EXPECT_EQ(GameMode::Global_Match3_Bool, c.match3);
  }
}

// The main menu on a copy of the game's assets without the brick game's scene.
struct MainMenuWithoutBrickGame : ::testing::Test {
  testing_support::TempAssets assets;
  std::unique_ptr<MainMenuScene> menu;

  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy(TILVORA_ASSET_DIR, assets.root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(fs::path(assets.root()) / "scenes/BrickInv_12_18.json");
    menu = std::make_unique<MainMenuScene>(assets.root());
    menu->load();
  }
};

TEST_F(MainMenuWithoutBrickGame, ABrickButtonSaysSoOnceAndLeavesTheMenuAndTheFlagsAlone) {
  for (const char* button : {"b_play_brickInv_gr", "b_play_brickInv_match3_gr"}) {
    SCOPED_TRACE(button);
    for (bool match3 : {false, true}) {
      GameMode::Global_Match3_Bool = match3;
      testing::internal::CaptureStderr();
      menu->click(button);
      menu->frames(2);
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                "tilvora: the scene BrickInv_12_18 is not in this build yet\n");
      EXPECT_EQ(menu->engine->sceneName(), "MainMenu");
      EXPECT_FALSE(menu->engine->sceneLoadPending());
      EXPECT_EQ(GameMode::Global_Match3_Bool, match3);
      EXPECT_FALSE(GameMode::Global_BrickInv_Game_Bool);
      EXPECT_TRUE(menu->shown(std::string(button) + "/idle"));
    }
  }
}

TEST(MainMenu, TheSoundButtonTogglesOnEveryPressAndShowsTheMatchingPicture) {
  MainMenuScene menu;
  menu.load();
  ASSERT_FALSE(game::SoundController::isSound);
  for (bool expected : {true, false, true, false}) {
    menu.pointerAt("b_sound_gr");
    menu.press();
    menu.frames();  // the press alone switches it
    EXPECT_EQ(game::SoundController::isSound, expected);
    EXPECT_EQ(menu.shown("b_sound_gr/b_soundOn"), expected);
    EXPECT_NE(menu.shown("b_sound_gr/b_soundOff"), expected);
    menu.release();
    menu.frames();
    EXPECT_EQ(game::SoundController::isSound, expected);
  }
}

}  // namespace
