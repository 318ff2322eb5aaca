// The How to play pages: each opens from the mode menu over it, and closes by its Back button
// or the back key, leaving the mode menu open under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "support/main_menu_fixture.h"

namespace {

struct Page {
  const char* button;  // in the mode menu
  const char* page;    // the page's object, as made
};
const Page kPages[] = {
    {"b_how_to_play_block_gr", "HowToPlay_Block(Clone)"},
    {"b_how_to_play_block_match3_gr", "HowToPlay_Block_Match3(Clone)"},
    {"b_how_to_play_ascendo_gr", "HowToPlay_Ascendo(Clone)"},
    {"b_how_to_play_ascendo_match3_gr", "HowToPlay_Ascendo_Match3(Clone)"},
};

bool exists(const testing_support::MainMenuScene& menu, const std::string& name) {
  return menu.engine->world().find(name) != nullptr;
}

TEST(HowToPlay, EachPageOpensFromTheModeMenuAndClosesByItsButtonOrTheBackKey) {
  for (const Page& p : kPages) {
    for (bool byBackKey : {false, true}) {
      SCOPED_TRACE(std::string(p.page) + (byBackKey ? ", the back key" : ", its button"));
      testing_support::MainMenuScene menu;
      menu.load();
      menu.click("b_mode_menu_gr");
      menu.click(p.button);
      ASSERT_TRUE(exists(menu, p.page));
      if (byBackKey) {
        menu.engine->rawInput().keyEvent(engine::Key::Escape, true);
        menu.frames(1);
        menu.engine->rawInput().keyEvent(engine::Key::Escape, false);
        menu.frames(1);
      } else {
        menu.click(std::string(p.page) + "/b_back_gr");
      }
      EXPECT_FALSE(exists(menu, p.page));
      EXPECT_TRUE(exists(menu, "ModeMenu(Clone)")) << "the back key closes the page only";
    }
  }
}

}  // namespace
