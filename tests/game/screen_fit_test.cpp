// Every scene, and every panel that opens over one, fits every phone shape from 21:9 to 3:4:
// nothing shown is cut by the screen's edge (a cover reaching past every edge, or something
// parked wholly off the screen, aside), and every button keeps half a world unit clear of the
// edges (on the block boards, whose cells are a world unit, half a cell); and on the
// statistics and the daily screen nothing stands on anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/input/hit_area.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/block/block_tetromino.h"
#include "game/daily/daily_choice.h"
#include "game/daily/daily_game.h"
#include "game/kept/kept_games.h"
#include "game/leave/dialog.h"
#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"
#include "platform/headless/simulated_calendar.h"
#include "support/block_fixture.h"
#include "support/main_menu_fixture.h"
#include "support/screen_boxes.h"
#include "support/test_engine.h"

namespace {

using engine::Vec2;
using testing_support::Box;
using testing_support::labelBox;
using testing_support::pathOf;
using testing_support::worldBox;

constexpr float kButtonMargin = 0.5f;  // world units

void expectFits(engine::Engine& engine) {
  const Box screen = testing_support::screenBox(engine);
  const engine::Font& font = engine.assets().font();
  for (const engine::Component* component : engine.world().componentsInCreationOrder()) {
    if (!component->enabled() || !component->gameObject().activeInHierarchy()) continue;
    const engine::GameObject& object = component->gameObject();
    if (const auto* area = dynamic_cast<const engine::HitArea*>(component)) {
      const Box box = worldBox(object, area->offset, area->size);
      if (box.covers(screen)) continue;  // a cover that takes every press
      // A tray piece is taken anywhere in its slot, which reaches nearer the edge than a
      // button's margin would let it; it stays on the screen.
      const bool traySlot = object.getComponent<game::BlockTetromino>() != nullptr;
      EXPECT_TRUE(box.inside(screen, traySlot ? 0 : kButtonMargin)) << pathOf(object) << "'s hit area, " << box;
      continue;
    }
    Box box;
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component))
      box = worldBox(object, {0, 0}, sprite->drawnSize());
    else if (const auto* label = dynamic_cast<const engine::TextLabel*>(component))
      box = labelBox(*label, font);
    else
      continue;
    EXPECT_TRUE(box.inside(screen) || box.covers(screen) || box.apartFrom(screen))
        << pathOf(object) << " is cut by the screen's edge: " << box;
  }
}

// What is on the screen: a scene, with a panel opened over it or a game's state set up.
struct View {
  const char* name;
  std::function<std::unique_ptr<engine::Engine>(Vec2 screen)> show;
};

std::unique_ptr<engine::Engine> mainMenu(Vec2 screen, int agreeCount, const char* openWith) {
  testing_support::MainMenuScene menu;
  menu.engine->setScreenSize(screen);
  menu.load(agreeCount);
  if (openWith) menu.click(openWith);
  menu.frames(1);
  return std::move(menu.engine);
}

// A How to play page, opened from the mode menu.
std::unique_ptr<engine::Engine> howToPlay(Vec2 screen, const char* button) {
  testing_support::MainMenuScene menu;
  menu.engine->setScreenSize(screen);
  menu.load();
  menu.click("b_mode_menu_gr");
  menu.click(button);
  menu.frames(1);
  return std::move(menu.engine);
}

// The widest pieces in the outer slots and the tallest in the middle one. A second of play
// lets the start-up sparkle finish.
std::unique_ptr<engine::Engine> blockBoard(Vec2 screen, const std::string& scene) {
  testing_support::BlockGame play;
  play.engine->setScreenSize(screen);
  play.prepare(scene);
  play.queueDeal({0, 1, 0}, {"Bl_Tet_I_5", "Bl_Tet_I_5", "Bl_Tet_I_5"}, {1, 1, 1});
  play.load(scene, 60);
  return std::move(play.engine);
}

std::unique_ptr<engine::Engine> scene(Vec2 screen, const char* name, const std::function<void(engine::Engine&)>& setUp = {}) {
  auto engine = testing_support::makeEngine();
  engine->setScreenSize(screen);
  if (setUp) setUp(*engine);
  engine->loadSceneNow(name);
  testing_support::stepFrames(*engine, 60);
  return engine;
}

// A screen with its question open (the back key pressed): leave a game, or quit the app.
std::unique_ptr<engine::Engine> leaveQuestion(Vec2 screen, const char* scene) {
  auto engine = testing_support::makeEngine();
  engine->setScreenSize(screen);
  engine->loadSceneNow(scene);
  testing_support::stepFrames(*engine, 2);
  engine->rawInput().keyEvent(engine::Key::Escape, true);
  testing_support::stepFrames(*engine, 2);
  EXPECT_NE(engine->world().findObjectOfType<game::Dialog>(), nullptr);
  return engine;
}

// A kept 12 x 12 Match3 game of six digits: the widest Continue button the menu offers.
void withTheWidestKeptGame(engine::Engine& engine) {
  game::KeptBlockGame kept;
  kept.difficulty = "Classic";
  kept.score = 123456;
  kept.cells.assign(12, std::vector<int>(12, 0));
  kept.tray = {{{"Bl_Tet_I_1", 0, {1}}, {"Bl_Tet_I_1", 0, {2}}, {"Bl_Tet_I_1", 0, {3}}}};
  game::KeepGame(engine, "Block_12_12_Match3", game::WriteKeptBlockGame(kept));
}

// Six-digit scores, the widest the screens are made for.
void afterABrickGameWithANewBest(engine::Engine& engine) {
  game::runState(engine).Global_BrickInv_Game_Bool = true;
  engine.settings().setInt(game::keys::kScoreTmp, 123456);
}
// The widest figures, fifty scores and the longest mode's name.
void widestStatistics(engine::Engine& engine) {
  game::runState(engine).Global_BrickInv_Game_Bool = true;
  game::runState(engine).Global_Match3_Bool = true;
  const std::string widest = "2147483647";
  std::string record = "1;" + widest + ";" + widest + ";" + widest + ";" + widest + ";" + widest + ";";
  for (int i = 0; i < 50; ++i) record += (i ? "," : "") + widest;
  engine.settings().setString("BrickInv_12_18_Match3_Stats", record);
}
// The daily screen at its widest: the longest mode and difficulty, a six-digit result, a long
// streak, the wait in hours and minutes.
void widestDaily(engine::Engine& engine) {
  game::DailyDate date = *game::DateFromText("2027-01-01");
  while (std::string(game::DailyChoiceOn(date).mode->key) != "Block_12_12_Match3" ||
         std::string(game::DailyChoiceOn(date).difficulty) != "Classic")
    date = date.next();
  engine.setCalendar(platform::simulatedCalendarFrom(game::DateStartSeconds(date) + 3 * 3600 + 70, 0));
  engine.settings().setInt("DailyResult_" + game::DateText(date), 123456);
  engine.settings().setInt(game::keys::kDailyStreak, 9999);
  engine.settings().setString(game::keys::kDailyStreakLast, game::DateText(date));
  for (int back = 1; back < 14; ++back) engine.settings().setInt("DailyResult_" + game::DateText({date.days - back}), 99999);
}

// The game over screen of a daily practice game with the longest name a game has.
void afterTheLongestNamedDailyPractice(engine::Engine& engine) {
  widestDaily(engine);
  game::RunState& run = game::runState(engine);
  run.Global_Block_12_12_Game_Bool = run.Global_Match3_Bool = run.Global_Classic_Bool = true;
  run.daily = game::DailyRun{game::DailyToday(engine)};
}

// Whether the object is part of a button's face.
bool onAButton(const engine::GameObject& object) {
  for (const engine::GameObject* above = object.parent(); above; above = above->parent())
    if (above->getComponent<engine::HitArea>()) return true;
  return false;
}

void afterABlockGameShortOfTheBest(engine::Engine& engine) {
  game::runState(engine).Global_Block_8_8_Game_Bool = true;
  engine.settings().setInt(game::keys::kScoreTmp, 123456);
  engine.settings().setInt(game::keys::kBlock_8_8_HiScore, 999999);
}

// 21:9 to 3:4, with both sides of every band's edge.
const Vec2 kScreens[] = {{1080, 2520}, {1080, 2400}, {1080, 2340}, {999, 2000},  {1080, 2160}, {1099, 2000},
                         {1100, 2000}, {1080, 1920}, {1299, 2000}, {1300, 2000}, {768, 1024}};

TEST(ScreenFit, EverySceneAndPanelFitsEveryPhoneShape) {
  const View views[] = {
      {"main menu under the terms panel", [](Vec2 s) { return mainMenu(s, 0, nullptr); }},
      {"main menu with the mode menu open", [](Vec2 s) { return mainMenu(s, 1, "b_mode_menu_gr"); }},
      {"how to play, block", [](Vec2 s) { return howToPlay(s, "b_how_to_play_block_gr"); }},
      {"how to play, block Match3", [](Vec2 s) { return howToPlay(s, "b_how_to_play_block_match3_gr"); }},
      {"how to play, Ascendo", [](Vec2 s) { return howToPlay(s, "b_how_to_play_ascendo_gr"); }},
      {"how to play, Ascendo Match3", [](Vec2 s) { return howToPlay(s, "b_how_to_play_ascendo_match3_gr"); }},
      {"main menu asking before it quits", [](Vec2 s) { return leaveQuestion(s, "MainMenu"); }},
      {"main menu offering a kept game", [](Vec2 s) { return scene(s, "MainMenu", withTheWidestKeptGame); }},
      {"leave question over the 8 x 8 board", [](Vec2 s) { return leaveQuestion(s, "Block_8_8"); }},
      {"leave question over the brick board", [](Vec2 s) { return leaveQuestion(s, "BrickInv_12_18"); }},
      {"8 x 8 board", [](Vec2 s) { return blockBoard(s, "Block_8_8"); }},
      {"10 x 10 board", [](Vec2 s) { return blockBoard(s, "Block_10_10"); }},
      {"12 x 12 board", [](Vec2 s) { return blockBoard(s, "Block_12_12"); }},
      {"brick board", [](Vec2 s) { return scene(s, "BrickInv_12_18"); }},
      {"game over, a new best", [](Vec2 s) { return scene(s, "GameOver", afterABrickGameWithANewBest); }},
      {"game over, short of the best", [](Vec2 s) { return scene(s, "GameOver", afterABlockGameShortOfTheBest); }},
      {"rate menu", [](Vec2 s) { return scene(s, "RateMenu"); }},
      {"statistics before any game", [](Vec2 s) { return scene(s, "Statistics"); }},
      {"statistics at their widest", [](Vec2 s) { return scene(s, "Statistics", widestStatistics); }},
      {"daily screen, nothing played", [](Vec2 s) { return scene(s, "Daily"); }},
      {"daily screen at its widest", [](Vec2 s) { return scene(s, "Daily", widestDaily); }},
      {"game over, the longest daily practice", [](Vec2 s) { return scene(s, "GameOver", afterTheLongestNamedDailyPractice); }},
  };
  for (const View& view : views) {
    for (Vec2 screen : kScreens) {
      SCOPED_TRACE(std::string(view.name) + " on " + std::to_string(int(screen.x)) + " x " +
                   std::to_string(int(screen.y)));
      expectFits(*view.show(screen));
    }
  }
}

// The widest figures of the statistics and the daily screen stand clear of one another, of
// their captions and of the buttons (labels as wide as they are drawn, as high as their lines; a
// button's own label is its face).
TEST(ScreenFit, NothingOnTheStatisticsOrTheDailyScreenStandsOnAnythingElse) {
  struct Screen {
    const char* name;
    void (*setUp)(engine::Engine&);
    size_t fewest;  // what the screen shows at least
  };
  const Screen screens[] = {
      {"Statistics", widestStatistics, 20},  // the heading, the mode, twelve figures, the chart, three buttons
      {"Daily", widestDaily, 10},            // the heading, today, three lines, the chart's three, two buttons
  };
  for (const Screen& shown : screens)
    for (Vec2 screen : kScreens) {
      SCOPED_TRACE(std::string(shown.name) + " on " + std::to_string(int(screen.x)) + " x " + std::to_string(int(screen.y)));
      const auto engine = scene(screen, shown.name, shown.setUp);
      struct Placed {
        std::string what;
        Box box;
      };
      std::vector<Placed> placed;
      const engine::Font& font = engine->assets().font();
      for (const engine::Component* component : engine->world().componentsInCreationOrder()) {
        const engine::GameObject& object = component->gameObject();
        if (!object.activeInHierarchy()) continue;
        if (const auto* label = dynamic_cast<const engine::TextLabel*>(component)) {
          if (!onAButton(object)) placed.push_back({pathOf(object), labelBox(*label, font)});
        } else if (const auto* area = dynamic_cast<const engine::HitArea*>(component)) {
          placed.push_back({pathOf(object), worldBox(object, area->offset, area->size)});
        }
      }
      ASSERT_GE(placed.size(), shown.fewest);
      for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
          EXPECT_TRUE(placed[i].box.apartFrom(placed[j].box))
              << placed[i].what << " (" << placed[i].box << ") and " << placed[j].what << " (" << placed[j].box << ")";
    }
}

}  // namespace
