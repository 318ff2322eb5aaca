// Every scene, and every panel that opens over one, fits every phone shape from 21:9 to 3:4:
// nothing shown is cut by the screen's edge (a cover reaching past every edge, or something
// parked wholly off the screen, aside), and every button keeps half a world unit clear of the
// edges (on the block boards, whose cells are a world unit, half a cell).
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
#include "game/modes/game_mode.h"
#include "game/modes/settings_keys.h"
#include "support/block_fixture.h"
#include "support/main_menu_fixture.h"
#include "support/test_engine.h"

namespace {

using engine::Vec2;
using game::GameMode;

constexpr float kButtonMargin = 0.5f;  // world units
constexpr float kSlack = 1e-3f;        // rounding of the transforms

struct Box {
  Vec2 min, max;
  bool inside(const Box& o, float margin = 0) const {
    return min.x >= o.min.x + margin - kSlack && min.y >= o.min.y + margin - kSlack &&
           max.x <= o.max.x - margin + kSlack && max.y <= o.max.y - margin + kSlack;
  }
  bool covers(const Box& o) const { return o.inside(*this); }
  bool apartFrom(const Box& o) const {
    return max.x <= o.min.x || min.x >= o.max.x || max.y <= o.min.y || min.y >= o.max.y;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.min.x << ".." << b.max.x << ", y " << b.min.y << ".." << b.max.y;
}

// The world box of a local rectangle of the object.
Box worldBox(const engine::GameObject& object, Vec2 centre, Vec2 size) {
  const engine::Affine2 toWorld = object.localToWorld();
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    const Vec2 p = toWorld.apply({centre.x + corner.x * size.x, centre.y + corner.y * size.y});
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

// A label's lines as drawn: each line `size` high, centred on the object vertically, placed
// by its alignment horizontally.
Box labelBox(const engine::TextLabel& label, const engine::Font& font) {
  std::istringstream lines(label.text);
  float width = 0;
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) width = std::max(width, font.lineWidth(line) * label.size);
  const float left = label.align == engine::TextAlign::Left ? 0 : label.align == engine::TextAlign::Right ? -width : -width / 2;
  const float height = float(std::max(count, 1)) * label.size;
  return worldBox(label.gameObject(), {left + width / 2, 0}, {width, height});
}

std::string pathOf(const engine::GameObject& object) {
  return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

void expectFits(engine::Engine& engine) {
  const engine::Camera& camera = *engine.mainCamera();
  const Box screen{camera.screenToWorld({0, 0}), camera.screenToWorld(engine.screenSize())};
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

// Six-digit scores, the widest the screens are made for.
void afterABrickGameWithANewBest(engine::Engine& engine) {
  GameMode::Global_BrickInv_Game_Bool = true;
  engine.settings().setInt(game::keys::kScoreTmp, 123456);
}
void afterABlockGameShortOfTheBest(engine::Engine& engine) {
  GameMode::Global_Block_8_8_Game_Bool = true;
  engine.settings().setInt(game::keys::kScoreTmp, 123456);
  engine.settings().setInt(game::keys::kBlock_8_8_HiScore, 999999);
}

TEST(ScreenFit, EverySceneAndPanelFitsEveryPhoneShape) {
  const View views[] = {
      {"main menu under the terms panel", [](Vec2 s) { return mainMenu(s, 0, nullptr); }},
      {"main menu with the mode menu open", [](Vec2 s) { return mainMenu(s, 1, "b_mode_menu_gr"); }},
      {"8 x 8 board", [](Vec2 s) { return blockBoard(s, "Block_8_8"); }},
      {"10 x 10 board", [](Vec2 s) { return blockBoard(s, "Block_10_10"); }},
      {"12 x 12 board", [](Vec2 s) { return blockBoard(s, "Block_12_12"); }},
      {"brick board", [](Vec2 s) { return scene(s, "BrickInv_12_18"); }},
      {"game over, a new best", [](Vec2 s) { return scene(s, "GameOver", afterABrickGameWithANewBest); }},
      {"game over, short of the best", [](Vec2 s) { return scene(s, "GameOver", afterABlockGameShortOfTheBest); }},
      {"rate menu", [](Vec2 s) { return scene(s, "RateMenu"); }},
  };
  // 21:9 to 3:4, with both sides of every band's edge.
  const Vec2 screens[] = {{1080, 2520}, {1080, 2400}, {1080, 2340}, {999, 2000},  {1080, 2160}, {1099, 2000},
                          {1100, 2000}, {1080, 1920}, {1299, 2000}, {1300, 2000}, {768, 1024}};
  for (const View& view : views) {
    for (Vec2 screen : screens) {
      SCOPED_TRACE(std::string(view.name) + " on " + std::to_string(int(screen.x)) + " x " +
                   std::to_string(int(screen.y)));
      expectFits(*view.show(screen));
    }
  }
  GameMode::ResetAllFlags();
}

}  // namespace
