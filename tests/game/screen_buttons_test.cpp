// The screen reader's side of the game: the buttons each screen offers (the frontmost layer
// only, named as the player reads them, in reading order), a tap at a listed button's point
// pressing it, and the lines said as a game goes (the settled score after a clear, a new best,
// the game over).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/block_fixture.h"
#include "support/brick_fixture.h"
#include "support/main_menu_fixture.h"
#include "support/test_engine.h"
#include "game/modes/run_state.h"

namespace {

using Names = std::vector<std::string>;

Names buttonNames(engine::Engine& engine) {
  Names names;
  for (const engine::ScreenButton& button : engine.system().screenButtons()) names.push_back(button.name);
  return names;
}

// Taps the screen at the listed point of the button of that name, as a finger does.
void tapListed(engine::Engine& engine, const std::string& name) {
  for (const engine::ScreenButton& button : engine.system().screenButtons()) {
    if (button.name != name) continue;
    engine.rawInput().pointerScreen = button.screen;
    engine.rawInput().press();
    testing_support::stepFrames(engine, 1);
    engine.rawInput().release();
    testing_support::stepFrames(engine, 1);
    return;
  }
  FAIL() << "no button named " << name;
}

const Names kMainMenu = {"Statistics", "Sound off", "Ascendo, Plain", "Ascendo, Match3", "8 x 8, Plain", "8 x 8, Match3",
                         "10 x 10, Plain", "10 x 10, Match3", "12 x 12, Plain", "12 x 12, Match3",
                         "Daily game", "Difficulty: Classic", "Privacy", "Settings"};

TEST(ScreenButtons, EachScreenOffersItsFrontmostButtonsByName) {
  struct Case {
    const char* screen;
    std::function<Names()> shown;
    Names names;
  };
  const Case cases[] = {
      {"the terms before the agreement",
       [] {
         testing_support::MainMenuScene menu;
         menu.load(0);
         menu.frames(1);
         return buttonNames(*menu.engine);
       },
       {"Privacy policy", "Ad partners", "Agree"}},
      {"the main menu",
       [] {
         testing_support::MainMenuScene menu;
         menu.load();
         menu.frames(1);
         return buttonNames(*menu.engine);
       },
       kMainMenu},
      {"the settings over the main menu",
       [] {
         testing_support::MainMenuScene menu;
         menu.load();
         menu.click("b_settings_gr");
         return buttonNames(*menu.engine);
       },
       {"Symbols, off", "Vibration, on", "Effects volume down", "Effects volume up", "Reduced motion, off", "Done"}},
      {"an Ascendo game, sound on",
       [] {
         testing_support::BrickGame play;
         game::runState(*play.engine).isSound = true;
         play.prepare();
         play.load();
         play.waitForPiece();
         return buttonNames(*play.engine);
       },
       {"Sound on", "Home", "Pause", "Left", "Right", "Up", "Turn"}},
      {"the pause menu over a block game",
       [] {
         testing_support::BlockGame play;
         play.load();
         tapListed(*play.engine, "Pause");
         return buttonNames(*play.engine);
       },
       // The pause menu leaves the game's top bar uncovered: its buttons follow the menu's.
       {"Resume", "Restart", "Home", "Sound off", "Settings", "Pause", "Home", "Sound off"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown(), c.names) << c.screen;
}

TEST(ScreenButtons, ATapAtAListedPointPressesThatButton) {
  testing_support::MainMenuScene menu;
  menu.load();
  menu.frames(1);
  tapListed(*menu.engine, "Sound off");
  EXPECT_EQ(buttonNames(*menu.engine)[1], "Sound on");
  tapListed(*menu.engine, "Settings");
  EXPECT_EQ(buttonNames(*menu.engine).back(), "Done");
  tapListed(*menu.engine, "Done");
  Names menuSoundOn = kMainMenu;
  menuSoundOn[1] = "Sound on";
  EXPECT_EQ(buttonNames(*menu.engine), menuSoundOn);
}

// The buttons are gathered for whatever takes them, and only then: the browser's screen reader
// (which hears them even where nothing is recorded), the record tests and automation read; the
// desktop window, which has neither, gathers none.
TEST(ScreenButtons, ReachWhatTakesThemAndNothingElse) {
  struct Case {
    const char* where;
    bool records, reader;
    Names heard, kept;
  };
  const Case cases[] = {
      {"recorded, no reader", true, false, {}, kMainMenu},
      {"a reader, nothing recorded", false, true, kMainMenu, kMainMenu},
      {"neither (the desktop)", false, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    testing_support::MainMenuScene menu;
    engine::SystemServices& system = menu.engine->system();
    system.setRecording(c.records);
    Names heard;
    if (c.reader)
      system.setScreenReader([&](const std::vector<engine::ScreenButton>& buttons) {
        heard.clear();
        for (const engine::ScreenButton& button : buttons) heard.push_back(button.name);
      }, [](const std::string&) {});
    menu.load();
    menu.frames(1);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(buttonNames(*menu.engine), c.kept);
  }
}

}  // namespace
