// A scene whose screen changes shape while it runs (a browser's window resized, a phone turned)
// is laid out again for each new shape: after every change it is exactly what a fresh load at
// that shape shows after as many frames, every object's place, scale, turn and text alike, so
// the camera, the moved groups and the tray's pieces follow the shape, and nothing of the game
// (board, score, tray, rising piece, timers) changes with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/modes/run_state.h"
#include "support/screen_boxes.h"
#include "support/test_engine.h"

namespace {

using engine::Vec2;

const Vec2 kVeryTall{1080, 2400}, kTall{1080, 2160}, kStandard{1080, 1920}, kWide{1536, 2048}, kSideways{1920, 1080};

struct Scene {
  const char* name;
  void (*setUp)(engine::Engine&);  // the game just played, for the game over screen
};

constexpr int kFramesAtLoad = 5;
constexpr int kFramesAtEachShape = 3;

// Every object of the scene as it stands: where, how large, how turned, shown or not, what it
// says; and the camera's size. Floats exactly.
std::string sceneAsItStands(engine::Engine& engine) {
  std::ostringstream out;
  out << std::hexfloat << "camera " << engine.mainCamera()->orthographicSize << "\n";
  std::set<const engine::GameObject*> seen;
  for (const engine::Component* component : engine.world().componentsInCreationOrder()) {
    const engine::GameObject& object = component->gameObject();
    if (const auto* label = dynamic_cast<const engine::TextLabel*>(component)) out << "  says " << label->text << "\n";
    if (!seen.insert(&object).second) continue;
    const engine::Vec3 p = object.localPosition(), s = object.localScale();
    out << testing_support::pathOf(object) << (object.activeSelf() ? "" : " (hidden)") << " at " << p.x << " "
        << p.y << " " << p.z << " scale " << s.x << " " << s.y << " " << s.z << " turn " << object.rotation() << "\n";
  }
  return out.str();
}

std::unique_ptr<engine::Engine> loaded(const Scene& scene, Vec2 screen) {
  auto engine = testing_support::makeEngine();
  scene.setUp(*engine);
  engine->setScreenSize(screen);
  engine->loadSceneNow(scene.name);
  testing_support::stepFrames(*engine, kFramesAtLoad);
  return engine;
}

TEST(ScreenResizeRelayout, EachNewShapeLaysTheSceneOutAsAFreshLoadAtThatShapeAndTheGameGoesOnAsIs) {
  const auto none = [](engine::Engine&) {};
  const Scene scenes[] = {
      {"MainMenu", none},
      {"Block_8_8", none},
      {"Block_12_12", none},
      {"BrickInv_12_18", none},
      {"GameOver", [](engine::Engine& engine) { game::runState(engine).Global_Block_8_8_Game_Bool = true; }},
      {"Statistics", none},
      {"Daily", none},
  };
  const std::vector<std::vector<Vec2>> turns = {
      {kVeryTall, kStandard, kWide, kVeryTall},
      {kStandard, kSideways, kTall, kStandard},
      {kSideways, kVeryTall, kSideways},
  };
  for (const Scene& scene : scenes) {
    for (const std::vector<Vec2>& shapes : turns) {
      auto turned = loaded(scene, shapes.front());
      int frames = kFramesAtLoad;
      for (size_t i = 1; i < shapes.size(); ++i) {
        SCOPED_TRACE(std::string(scene.name) + ", shape " + std::to_string(i) + " of the turns from " +
                     std::to_string(int(shapes.front().x)) + "x" + std::to_string(int(shapes.front().y)));
        turned->notifyScreenSize(shapes[i]);
        testing_support::stepFrames(*turned, kFramesAtEachShape);
        frames += kFramesAtEachShape;
        auto fresh = loaded(scene, shapes[i]);
        testing_support::stepFrames(*fresh, frames - kFramesAtLoad);
        ASSERT_EQ(turned->screenSize(), shapes[i]);
        EXPECT_EQ(sceneAsItStands(*turned), sceneAsItStands(*fresh));
      }
    }
  }
}

// A tray piece held by the finger while the phone turns is still held; dropped where it does not
// fit it goes back to its slot as the new shape places it, and the others wait there already.
TEST(ScreenResizeRelayout, APieceDraggedThroughATurnGoesBackToItsSlotAsTheNewShapePlacesIt) {
  const Scene block{"Block_8_8", [](engine::Engine&) {}};
  auto turned = loaded(block, kStandard);
  auto upright = loaded(block, kVeryTall);
  engine::GameObject* tray = turned->world().find("tetromino_Spawn_gr", true);
  ASSERT_NE(tray, nullptr);
  ASSERT_EQ(tray->childCount(), 3u);
  engine::GameObject& held = *tray->child(0);
  const Vec2 press = turned->mainCamera()->worldToScreen(held.position().xy());
  engine::RawInput& input = turned->rawInput();
  input.pointerScreen = press;
  input.press();
  testing_support::stepFrames(*turned, 1);

  turned->notifyScreenSize(kVeryTall);
  testing_support::stepFrames(*turned, 1);
  EXPECT_NE(held.position(), held.getComponent<game::BlockTetromino>()->spawnPosition) << "the piece was let go";
  // Dropped off the board, above the score.
  input.pointerScreen = {kVeryTall.x / 2, kVeryTall.y - 10};
  testing_support::stepFrames(*turned, 1);
  input.release();
  testing_support::stepFrames(*turned, 2);

  engine::GameObject* freshTray = upright->world().find("tetromino_Spawn_gr", true);
  ASSERT_EQ(tray->childCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("tray piece " + std::to_string(i));
    EXPECT_EQ(tray->child(i)->position(), freshTray->child(i)->position());
    EXPECT_EQ(tray->child(i)->getComponent<game::BlockTetromino>()->spawnPosition,
              freshTray->child(i)->getComponent<game::BlockTetromino>()->spawnPosition);
  }
}

}  // namespace
