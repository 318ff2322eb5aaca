// The main menu's difficulty button names the difficulty chosen, as the choice is made in the
// mode menu over it, back from a game, and after the app starts again (the difficulty is the
// run's choice: a new launch, and the main menu in its first 20 seconds, set Classic).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/render/text_label.h"
#include "engine/storage/settings_store.h"
#include "game/modes/run_state.h"
#include "support/main_menu_fixture.h"
#include "support/test_engine.h"

namespace {

std::string label(const testing_support::MainMenuScene& menu, const char* picture) {
  return menu.object(std::string("b_mode_menu_gr/") + picture + "/label").getComponent<engine::TextLabel>()->text;
}

void expectNamed(const testing_support::MainMenuScene& menu, const std::string& text) {
  EXPECT_EQ(label(menu, "idle"), text);
  EXPECT_EQ(label(menu, "pushed"), text);
}

TEST(DifficultyLabel, NamesTheChosenDifficultyAsItIsChosenAndBackFromAGame) {
  testing_support::MainMenuScene menu;
  menu.load();
  expectNamed(menu, "Difficulty: Classic");
  menu.click("b_mode_menu_gr");
  for (const auto& [button, name] : {std::pair{"b_mode_hard_gr", "Hard"}, {"b_mode_easy_gr", "Easy"}}) {
    menu.click(button);
    expectNamed(menu, std::string("Difficulty: ") + name);  // under the open menu already
  }
  menu.click("b_close_mode_menu_gr");
  menu.frames(21 * 60);  // past the launch's first 20 seconds, when the main menu sets Classic
  menu.click("b_play_block_8_8_gr");
  menu.frames(2);
  menu.engine->loadScene("MainMenu");
  menu.frames(2);
  expectNamed(menu, "Difficulty: Easy");
}

TEST(DifficultyLabel, AfterTheAppStartsAgainItNamesClassicAsTheGamesThenPlay) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tilvora-difficulty-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  std::ostringstream warnings;
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    testing_support::MainMenuScene menu;
    menu.engine = testing_support::makeEngineWith(engine::SettingsStore::open(file.string(), warnings));
    menu.load();
    expectNamed(menu, "Difficulty: Classic");
    EXPECT_TRUE(game::runState(*menu.engine).Global_Classic_Bool);
    menu.click("b_mode_menu_gr");
    menu.click("b_mode_hard_gr");
    expectNamed(menu, "Difficulty: Hard");
  }
  std::filesystem::remove(file);
}

}  // namespace
