// The mode menu: opening it shows the marker at the chosen difficulty, the three buttons
// choose, closing removes the menu and parks the marker.
#include <gtest/gtest.h>

#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "support/main_menu_fixture.h"

namespace {

using engine::Vec3;

// The three places on the menu share x and z and lie 5 apart in y: 13.305, 8.305 and 3.305.
const Vec3 kClassic{2.85f, 13.305f, -9.5f};
const Vec3 kHard{2.85f, 8.305f, -9.5f};
const Vec3 kEasy{2.85f, 3.305f, -9.5f};
const Vec3 kParked{7.0f, -15.0f, -9.5f};

struct ModeMenu : ::testing::Test {
  testing_support::MainMenuScene menu;

  void SetUp() override { menu.load(); }
  Vec3 marker() const { return menu.object("GameMode_marker").position(); }
  // The menu exists in the world only while it is open, so looking up its instance by name is
  // enough.
  bool open() const { return menu.engine->world().find("ModeMenu(Clone)") != nullptr; }
};

void expectAt(Vec3 actual, Vec3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST_F(ModeMenu, AtTheFirstLaunchTheMarkerIsParkedAndOpeningShowsItAtClassic) {
  expectAt(marker(), kParked);
  menu.click("b_mode_menu_gr");
  ASSERT_TRUE(open());
  expectAt(marker(), kClassic);
}

TEST_F(ModeMenu, EachChoiceSetsItsDifficultyAndPlacesTheMarkerWhileTheMenuStays) {
  struct Case {
    const char* button;
    bool classic, easy, hard;
    Vec3 place;
  };
  // Hard comes first because the menu opens at Classic, so the first click has to change both the
  // flags and the marker.
  const Case cases[] = {
      {"b_mode_hard_gr", false, false, true, kHard},
      {"b_mode_easy_gr", false, true, false, kEasy},
      {"b_mode_classic_gr", true, false, false, kClassic},
      {"b_mode_classic_gr", true, false, false, kClassic},  // the same choice again re-places it
  };
  menu.click("b_mode_menu_gr");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Takes the marker away from all expected places before each click. Without this the repeated
    // Classic case would pass even if the click moved nothing.
    menu.object("GameMode_marker").setPosition({0, 0, -9.5f});
    menu.click(c.button);
    EXPECT_EQ(game::runState(*menu.engine).Global_Classic_Bool, c.classic);
    EXPECT_EQ(game::runState(*menu.engine).Global_Easy_Bool, c.easy);
    EXPECT_EQ(game::runState(*menu.engine).Global_Hard_Bool, c.hard);
    expectAt(marker(), c.place);
    EXPECT_TRUE(open());
  }
}

TEST_F(ModeMenu, ClosingRemovesTheMenuAndParksTheMarkerAndReopeningAfterHardShowsHard) {
  menu.click("b_mode_menu_gr");
  menu.click("b_mode_hard_gr");
  menu.click("b_close_mode_menu_gr");
  EXPECT_FALSE(open());
  expectAt(marker(), kParked);
  // Closing parks the marker but keeps the difficulty, and reopening places the marker from that
  // kept flag.
  EXPECT_TRUE(game::runState(*menu.engine).Global_Hard_Bool);
  menu.click("b_mode_menu_gr");
  expectAt(marker(), kHard);
}

TEST_F(ModeMenu, WhileOpenTheMainMenuBehindItTakesNoPresses) {
  menu.click("b_mode_menu_gr");
  menu.click("b_play_block_8_8_gr");
  EXPECT_EQ(menu.engine->sceneName(), "MainMenu");
  // A press that got through might only have requested a load, with the scene name still
  // unchanged, so the pending flag is checked too.
  EXPECT_FALSE(menu.engine->sceneLoadPending());
}

}  // namespace
