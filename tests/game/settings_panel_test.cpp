// The settings panel, from the main menu and from a game's pause menu: its four choices stored
// under their keys and read back by a later launch, the effects volume as the mixer's master
// gain (the gains the game asks for stay as they are), and Symbols applied at once mid-game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "game/haptics/vibration.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/cell_symbols.h"
#include "game/settings/reduced_motion.h"
#include "game/sound/sound_controller.h"
#include "support/main_menu_fixture.h"
#include "support/test_engine.h"

namespace {

using testing_support::MainMenuScene;

// Counts the volume meter's five pips whose lit child is showing, so the result runs from 0 to 5
// and equals the volume step; it does not check which pips are lit.
int litPips(const MainMenuScene& menu) {
  int lit = 0;
  for (int i = 0; i < 5; ++i) lit += menu.shown("effects_volume_gr/meter/pip_" + std::to_string(i) + "/lit") ? 1 : 0;
  return lit;
}

// Loads the main menu and presses its settings button. An engine passed in replaces the fixture's
// own before the load, so the menu starts from that engine's stored settings; the returned scene
// owns it.
MainMenuScene openSettings(std::unique_ptr<engine::Engine> engine = nullptr) {
  MainMenuScene menu;
  if (engine) menu.engine = std::move(engine);
  menu.load();
  menu.click("b_settings_gr");
  return menu;
}

TEST(SettingsPanel, AtTheFirstLaunchTheVolumeIsFullAndReducedMotionOffAndNothingIsStored) {
  MainMenuScene menu = openSettings();
  EXPECT_EQ(litPips(menu), 5);
  EXPECT_FLOAT_EQ(menu.engine->mixer().masterGain(), 1.0f);
  EXPECT_TRUE(menu.shown("b_reduced_motion_gr/off"));
  EXPECT_FALSE(game::ReducedMotion(*menu.engine));
  // The defaults above come from absent keys: opening the panel must not write them.
  for (const char* key : {game::keys::kEffectsVolume, game::keys::kReducedMotion})
    EXPECT_FALSE(menu.engine->settings().hasKey(key)) << key;
}

TEST(SettingsPanel, EveryChoiceIsStoredAndALaterLaunchReadsItBack) {
  // The process id keeps test processes running at the same time off each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tilvora-settings-panel-" + std::to_string(::getpid()) + ".db");
  // A file left by an earlier run would make the first launch below start from stored choices
  // instead of the defaults.
  std::filesystem::remove(file);
  std::ostringstream warnings;
  // Each call opens a new store on the same file, so only what reached the file passes from one
  // launch to the next.
  auto launch = [&] { return openSettings(testing_support::makeEngineWith(engine::SettingsStore::open(file.string(), warnings))); };
  {
    MainMenuScene menu = launch();
    // One press flips each choice from its default: symbols and reduced motion go on, vibration
    // goes off.
    for (const char* button : {"b_symbols_gr", "b_vibration_gr", "b_reduced_motion_gr"}) menu.click(button);
    menu.click("b_volume_down_gr");
    menu.click("b_volume_down_gr");
    // Two presses down from the full 5 leave step 3, and 3 / 5 is the gain of 0.6 expected below.
    EXPECT_EQ(menu.engine->settings().getInt(game::keys::kEffectsVolume), 3);
    EXPECT_EQ(menu.engine->settings().getInt(game::keys::kReducedMotion), 1);
    EXPECT_FLOAT_EQ(menu.engine->mixer().masterGain(), 0.6f);
  }
  {
    MainMenuScene menu = launch();
    EXPECT_FLOAT_EQ(menu.engine->mixer().masterGain(), 0.6f);  // before any sound is asked for
    EXPECT_EQ(litPips(menu), 3);
    EXPECT_TRUE(game::ReducedMotion(*menu.engine));
    EXPECT_TRUE(game::runState(*menu.engine).symbolsShown);
    EXPECT_FALSE(game::VibrationOn(*menu.engine));
    for (const char* button : {"b_symbols_gr", "b_reduced_motion_gr"}) EXPECT_TRUE(menu.shown(std::string(button) + "/on"));
    EXPECT_TRUE(menu.shown("b_vibration_gr/off"));
  }
  EXPECT_EQ(warnings.str(), "");
  std::filesystem::remove(file);
}

TEST(SettingsPanel, TheVolumeStepsBetweenSilentAndFull) {
  MainMenuScene menu = openSettings();
  // Already at full, so this press must change nothing.
  menu.click("b_volume_up_gr");
  EXPECT_EQ(litPips(menu), 5);
  // Seven presses against five steps: the last two must stop at 0. Were the step to run on to -2,
  // the single press up below would store -1 instead of 1.
  for (int i = 0; i < 7; ++i) menu.click("b_volume_down_gr");
  EXPECT_EQ(litPips(menu), 0);
  EXPECT_FLOAT_EQ(menu.engine->mixer().masterGain(), 0.0f);
  menu.click("b_volume_up_gr");
  EXPECT_EQ(menu.engine->settings().getInt(game::keys::kEffectsVolume), 1);
  EXPECT_FLOAT_EQ(menu.engine->mixer().masterGain(), 0.2f);
}

// The volume is the mixer's: an effect is asked for, and recorded, at its own gain.
TEST(SettingsPanel, TheVolumeLeavesTheGainsTheGameAsksForAsTheyAre) {
  // Plays one block move at the given volume step and returns the gain recorded for it. The step
  // is stored before the scene loads, as a returning player's would be.
  auto gainOfAMove = [](int volumeStep) {
    auto engine = testing_support::makeEngine();
    engine->settings().setInt(game::keys::kEffectsVolume, volumeStep);
    engine->loadSceneNow("Block_8_8");
    testing_support::stepFrames(*engine, 2);
    game::runState(*engine).isSound = true;
    engine->world().findObjectOfType<game::SoundController>()->Play_Block_Move();
    testing_support::stepFrames(*engine, 2);
    const std::vector<engine::PlayedSound> played = engine->takePlayedSounds();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(engine->mixer().masterGain(), float(volumeStep) / 5);
    // A failed EXPECT does not stop the lambda, so an empty list must be kept from being indexed;
    // -1 stands for no sound.
    return played.empty() ? -1.0f : played[0].gain;
  };
  // The master gains differ, 0.4 against 1.0, yet the recorded gains must match.
  EXPECT_FLOAT_EQ(gainOfAMove(2), gainOfAMove(5));
}

TEST(SettingsPanel, OpensOverThePauseMenuAndSymbolsReachTheCellsOnScreenAtOnce) {
  auto engine = testing_support::makeEngine();
  engine->loadSceneNow("Block_8_8");
  testing_support::stepFrames(*engine, 30);
  // Its load is not called here, as that engine already runs the board.
  MainMenuScene game;  // the pointer helpers, on the game's engine
  game.engine = std::move(engine);
  game.click("Canvas/top_button_gr/b_pause_gr");
  game.click("b_pause_settings_gr");
  ASSERT_NE(game.engine->world().find("SettingsPanel(Clone)"), nullptr);
  // Counts components, so an object carrying several counts more than once; the checks therefore
  // ask only for zero or more than zero.
  auto symbolsShown = [&] {
    int shown = 0;
    for (const engine::Component* c : game.engine->world().componentsInCreationOrder())
      if (c->gameObject().name() == game::CellSymbols::kChildName && c->gameObject().activeInHierarchy()) ++shown;
    return shown;
  };
  EXPECT_EQ(symbolsShown(), 0);
  game.click("b_symbols_gr");
  EXPECT_GT(symbolsShown(), 0);  // the tray's pieces
  game.click("b_symbols_gr");
  EXPECT_EQ(symbolsShown(), 0);
  game.click("b_settings_done_gr");
  EXPECT_EQ(game.engine->world().find("SettingsPanel(Clone)"), nullptr);
  EXPECT_NE(game.engine->world().find("PauseMenu(Clone)"), nullptr);
}

}  // namespace
