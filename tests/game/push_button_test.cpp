// The behaviour every push button shares, on real buttons of the main menu: the pictures
// follow the pointer, and only a release over the pressed button acts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/push_button.h"
#include "support/main_menu_fixture.h"

namespace {

using testing_support::MainMenuScene;

// The button under test opens the privacy page; the other one opens the mode menu.
constexpr const char* kButton = "b_privacy_gr";
constexpr const char* kOther = "b_mode_menu_gr";
const engine::Vec2 kNowhere{-8, 8};  // no hit area there

enum class Where { Button, Other, Nowhere };
enum class Act { Press, Move, Release };
struct Step {
  Act act;
  Where where;
};

struct Script {
  const char* name;
  std::vector<Step> steps;  // one frame each
  bool buttonActs;
  bool pushedShown;
  bool buttonDown;
};

TEST(PushButton, FollowsThePointerAndActsOnlyOnAReleaseOverThePressedButton) {
  using enum Act;
  using enum Where;
  const Script scripts[] = {
      {"press and release", {{Press, Button}, {Release, Button}}, true, false, false},
      {"press and hold", {{Press, Button}}, false, true, true},
      {"drag off", {{Press, Button}, {Move, Nowhere}}, false, false, true},
      {"drag off and release there", {{Press, Button}, {Move, Nowhere}, {Release, Nowhere}}, false, false, false},
      {"drag off and back on", {{Press, Button}, {Move, Nowhere}, {Move, Button}}, false, true, true},
      {"drag off, back on and release",
       {{Press, Button}, {Move, Nowhere}, {Move, Button}, {Release, Button}}, true, false, false},
      {"press on it, release over the other", {{Press, Button}, {Move, Other}, {Release, Other}}, false, false, false},
      {"press on the other, release over it", {{Press, Other}, {Move, Button}, {Release, Button}}, false, false, false},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    MainMenuScene menu;
    menu.load();
    for (const Step& step : script.steps) {
      if (step.where == Button) menu.pointerAt(kButton);
      if (step.where == Other) menu.pointerAt(kOther);
      if (step.where == Nowhere) menu.pointerAt(kNowhere);
      if (step.act == Press) menu.press();
      if (step.act == Release) menu.release();
      menu.frames();
    }
    EXPECT_EQ(!menu.engine->system().takeLinks().empty(), script.buttonActs);
    EXPECT_EQ(menu.engine->world().find("ModeMenu(Clone)"), nullptr) << "the other button acted";
    EXPECT_EQ(menu.shown(std::string(kButton) + "/pushed"), script.pushedShown);
    EXPECT_NE(menu.shown(std::string(kButton) + "/idle"), script.pushedShown);
    EXPECT_EQ(menu.object(kButton).getComponent<game::PushButton>()->buttonDown, script.buttonDown);
  }
}

}  // namespace
