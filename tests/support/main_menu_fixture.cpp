/*
 * Opens the main menu at a chosen moment of real time and works its buttons through the raw
 * pointer. A name leads to an object, then to the centre of its hit area, then to a screen
 * position. Input set this way waits for the next frame, so a press and its release need a frame
 * between them.
 */
#include "support/main_menu_fixture.h"

#include <stdexcept>

#include "engine/input/hit_area.h"
#include "game/modes/settings_keys.h"
#include "support/test_engine.h"

namespace testing_support {

namespace {
constexpr double kFirstFrame = 0.5;  // long enough that the start moment is exact
}  // namespace

MainMenuScene::MainMenuScene(const std::string& assetRoot) : engine(makeEngine(assetRoot)) {}

void MainMenuScene::load(int agreeCount, double startRealtime) {
  engine->settings().setInt(game::keys::kAgreeCount, agreeCount);
  engine->loadSceneNow("MainMenu");
  // The clock is set back by the length of the first frame, which then adds it again: for 0.5 it
  // is set to 0.0 and the frame brings it to 0.5.
  engine->time().realtimeSinceStartup = startRealtime - kFirstFrame;
  engine->frame(kFirstFrame);
}

engine::GameObject& MainMenuScene::object(const std::string& name) const {
  engine::GameObject* found = engine->world().find(name, true);
  if (!found) throw std::runtime_error("no object " + name + " in " + engine->sceneName());
  return *found;
}

engine::Vec2 MainMenuScene::centreOf(const std::string& name) const {
  engine::GameObject& button = object(name);
  auto* area = button.getComponent<engine::HitArea>();
  if (!area) throw std::runtime_error(name + " has no hit area");
  return button.transformPoint(area->offset);
}

void MainMenuScene::pointerAt(engine::Vec2 world) {
  engine->rawInput().pointerScreen = engine->mainCamera()->worldToScreen(world);
}

void MainMenuScene::frames(int n) { stepFrames(*engine, n); }

void MainMenuScene::click(const std::string& name) {
  pointerAt(name);
  press();
  frames();
  release();
  frames();
}

}  // namespace testing_support
