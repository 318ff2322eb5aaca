// Fitting the brick scene to the screen's shape once at its creation, and the refusal of a
// brick scene that lacks what the controller needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "support/brick_fixture.h"
#include "support/test_engine.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::BrickGame;

// What the layout touches, as the scene has it after its creation.
struct Layout {
  float cameraSize = 0;
  Vec3 bottom;  // world
  Vec3 scorePosition, scoreScale, soundPosition, soundScale, pausePosition, pauseScale;  // local
};

// The screen size is set before the scene loads because the fit happens once, at creation; a size
// set afterwards would leave the layout as it was. The game lives only in this call, so the values
// are returned as copies.
Layout layoutOf(Vec2 screen) {
  BrickGame play;
  play.engine->setScreenSize(screen);
  play.prepare();
  play.load(0);
  const game::BrickInvInGame& g = *play.game;
  // The order must follow the fields of Layout: the vectors share one type, so a swapped pair
  // would still compile. Only bottom_gr is read in world space.
  return {play.engine->mainCamera()->orthographicSize,
          g.bottom_gr->position(),
          g.scoreUI_gr->localPosition(),
          g.scoreUI_gr->localScale(),
          g.b_sound_gr->localPosition(),
          g.b_sound_gr->localScale(),
          g.b_pause_gr->localPosition(),
          g.b_pause_gr->localScale()};
}

// Each axis is a non-fatal check, so one wrong component doesn't hide the others, and `what` tells
// which object was off.
void expectVec(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

TEST(BrickLayout, EachBandOfTheScreensShapeFitsTheSceneOnce) {
  struct Case {
    const char* band;
    Vec2 screen;
    float cameraSize;    // 0: the scene's own
    float bottomDrop;    // world units
    float groupsDrop;    // the three top groups, in their parent's units
    float groupsScale;   // 0: unchanged
    float soundRight;    // the sound group moves right and the pause group left by this
  };
  // The shape is width divided by height, and an exact limit belongs to the wider band: 1080 /
  // 2160 = 0.5 is still tall, while 999 / 2000 = 0.4995 is very tall.
  const Case cases[] = {
      {"tall, exactly 0.5", {1080, 2160}, 13.21f, 0.7f, 10, 0.885f, 22},
      {"tall, just under 0.55", {1099, 2000}, 13.21f, 0.7f, 10, 0.885f, 22},
      {"very tall, just under 0.5", {999, 2000}, 14.41f, 1.7f, 20, 0.85f, 36.5f},
      {"very tall", {1080, 2400}, 14.41f, 1.7f, 20, 0.85f, 36.5f},
      {"standard, exactly 0.55", {1100, 2000}, 0, 0, 0, 0, 0},
      {"standard, just under 0.65", {1299, 2000}, 0, 0, 0, 0, 0},
      {"wide, exactly 0.65", {1300, 2000}, 0, 0, 0, 0, -47},
      {"wide, landscape", {1920, 1080}, 0, 0, 0, 0, -47},
  };
  // 1080 / 1920 = 0.5625 lies in the standard band, which changes nothing, so this layout serves
  // as the baseline for the other bands.
  const Layout standard = layoutOf({1080, 1920});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    const Layout l = layoutOf(c.screen);
    EXPECT_FLOAT_EQ(l.cameraSize, c.cameraSize != 0 ? c.cameraSize : standard.cameraSize);
    expectVec(l.bottom, standard.bottom - Vec3{0, c.bottomDrop, 0}, "bottom_gr");
    expectVec(l.scorePosition, standard.scorePosition - Vec3{0, c.groupsDrop, 0}, "scoreUI_gr");
    // One number drives both groups in opposite directions: 22 moves sound right and pause left by
    // 22, and -47 moves sound left and pause right by 47.
    expectVec(l.soundPosition, standard.soundPosition + Vec3{c.soundRight, -c.groupsDrop, 0}, "b_sound_gr");
    expectVec(l.pausePosition, standard.pausePosition + Vec3{-c.soundRight, -c.groupsDrop, 0}, "b_pause_gr");
    // The scale replaces x and y instead of multiplying them, and z keeps its own value.
    const auto scaled = [&](Vec3 s) { return c.groupsScale != 0 ? Vec3{c.groupsScale, c.groupsScale, s.z} : s; };
    expectVec(l.scoreScale, scaled(standard.scoreScale), "scoreUI_gr scale");
    expectVec(l.soundScale, scaled(standard.soundScale), "b_sound_gr scale");
    expectVec(l.pauseScale, scaled(standard.pauseScale), "b_pause_gr scale");
  }
}

// The controller's entry in the brick scene's file.
nlohmann::json& controllerOf(nlohmann::json& scene) {
  // The result is a reference into `scene`, so a change made through it ends up in the JSON that
  // is written out; `scene` must outlive it.
  for (nlohmann::json& object : scene["objects"]) {
    if (!object.contains("components")) continue;
    for (nlohmann::json& component : object["components"])
      if (component["type"] == "BrickInvInGame") return component;
  }
  throw std::logic_error("no BrickInvInGame in the brick scene");
}

TEST(BrickScene, AMissingControllerFieldOrAShortPicturePoolStopsTheLoadNamingTheFileAndTheField) {
  testing_support::TempAssets assets;
  // The cases rewrite the scene file, so they work on a temporary copy of the whole asset tree.
  std::filesystem::copy(TILVORA_ASSET_DIR, assets.root(), std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
  const nlohmann::json original =
      nlohmann::json::parse(std::ifstream(std::string(TILVORA_ASSET_DIR) + "/scenes/BrickInv_12_18.json"));
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    const char* field;  // named in the message; nullptr: the scene loads
  };
  // The returned lambda outlives this call, so it captures `field` by value.
  const auto without = [](const char* field) { return [field](nlohmann::json& c) { c.erase(field); }; };
  const auto poolOf = [](size_t pictures) {
    return [pictures](nlohmann::json& c) {
      // Keeps the first `pictures` entries: with 5, indexes 0 to 4 stay. The pool must hold at
      // least that many, or the range would start past its end.
      c["minoSpritePool"].erase(c["minoSpritePool"].begin() + long(pictures), c["minoSpritePool"].end());
    };
  };
  const Case cases[] = {
      {"no board group", without("tetromino_Pole_gr"), "tetromino_Pole_gr"},
      {"no falling group", without("tetromino_Falling_gr"), "tetromino_Falling_gr"},
      {"no preview group", without("tetromino_Preview_gr"), "tetromino_Preview_gr"},
      {"no score label", without("scoreHud"), "scoreHud"},
      {"no camera", without("mainCamera"), "mainCamera"},
      {"no controls group", without("bottom_gr"), "bottom_gr"},
      {"no resume button", without("b_resume"), "b_resume"},
      {"no picture pool", without("minoSpritePool"), "minoSpritePool"},
      {"five pictures", poolOf(5), "minoSpritePool"},
      {"six pictures", poolOf(6), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that one removal doesn't carry over into the next.
    nlohmann::json scene = original;
    c.change(controllerOf(scene));
    assets.write("scenes/BrickInv_12_18.json", scene.dump(1));
    std::unique_ptr<engine::Engine> engine = testing_support::makeEngine(assets.root());
    if (!c.field) {
      EXPECT_NO_THROW(engine->loadSceneNow("BrickInv_12_18"));
      continue;
    }
    // Only an AssetError counts as the refusal; another exception type escapes the catch and fails
    // the test. ADD_FAILURE doesn't stop the case, so the checks after the catch still run.
    try {
      engine->loadSceneNow("BrickInv_12_18");
      ADD_FAILURE() << "the scene loaded";
    } catch (const engine::AssetError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("BrickInv_12_18"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
    // A refused load must leave no controller behind in the world.
    EXPECT_EQ(engine->world().findObjectOfType<game::BrickInvInGame>(), nullptr);
    engine->frame(testing_support::kBrickFrame);  // an empty world runs on
  }
}

}  // namespace
