// The main menu, the game over screen and the statistics fit themselves once to the screen's
// shape, when they are made: on tall and very tall screens a larger camera and a fixed move of each listed
// object, on every other shape nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/layout/resolution_controller_in_game_over.h"
#include "game/layout/resolution_controller_in_start.h"
#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "support/test_engine.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// 1080 by 1920 is a width-to-height ratio of 0.5625, inside the range where the layout changes
// nothing, so a scene made at this size serves as the "before" picture.
const Vec2 kStandardScreen{1080, 1920};

// Where a move reads the object's place before and where the test finds it after.
struct Move {
  const char* object;
  // Offsets along y only, in world units or the parent's, depending on the two flags below. Zero
  // is a real expectation too: the object is looked up and must stay where it was.
  float tall, veryTall;
  bool readsLocal;     // the place before: local (else world)
  bool writesLocal;    // the place after: local (else world)
};
constexpr bool kWorld = false, kLocal = true;

// One screen under test with the moves expected on it. Two scenes may share a file and differ only
// in what setUp leaves in the run state.
struct Scene {
  const char* name;
  const char* file;
  void (*setUp)(engine::Engine&);  // the game just played, for the game over screen
  std::vector<Move> moves;
};

const std::vector<Move> kMainMenuMoves = {
    {"Title_gr", 0.87f, 2.05f, kWorld, kLocal},
    {"b_play_brickInv_gr", 0.56f, 1.5f, kWorld, kWorld},
    {"b_play_brickInv_match3_gr", 0.56f, 1.5f, kWorld, kWorld},
    {"b_play_block_8_8_gr", 0.28f, 1.0f, kWorld, kWorld},
    {"b_play_block_8_8_match3_gr", 0.28f, 1.0f, kWorld, kWorld},
    {"b_play_block_10_10_gr", 0.14f, 0.5f, kWorld, kWorld},
    {"b_play_block_10_10_match3_gr", 0.14f, 0.5f, kWorld, kWorld},
    {"b_play_block_12_12_gr", 0, 0, kWorld, kWorld},
    {"b_play_block_12_12_match3_gr", 0, 0, kWorld, kWorld},
    {"b_mode_menu_gr", -1.0f, -0.6f, kWorld, kWorld},
    {"b_daily_gr", -1.0f, -0.6f, kWorld, kWorld},
    {"b_privacy_gr", -1.7f, -2.3f, kWorld, kWorld},
};

// Both retry buttons move, the hidden one too.
const std::vector<Move> kGameOverMoves = {
    {"Title", 1.0f, 1.5f, kWorld, kLocal},
    {"brick_button_retry", -0.8f, -1.2f, kWorld, kWorld},
    {"block_button_retry", -0.8f, -1.2f, kWorld, kWorld},
    {"b_rate_gr", -0.8f, -1.2f, kWorld, kWorld},
    {"b_mainmenu_gr", -1.0f, -1.7f, kWorld, kWorld},
    {"b_share_gr", -1.0f, -1.7f, kWorld, kWorld},
    {"kubok_new_best", 0.75f, 0.75f, kLocal, kLocal},
};

const std::vector<Move> kStatisticsMoves = {
    {"Heading_gr", 1.3f, 1.8f, kWorld, kWorld},
    {"ModeSwitch_gr", 0.3f, 0.5f, kWorld, kWorld},
    {"Figures_gr", -0.8f, -1.0f, kWorld, kWorld},
    {"Chart_gr", -1.7f, -2.2f, kWorld, kWorld},
};

// Laid out as the statistics are, by the same component.
const std::vector<Move> kDailyMoves = {
    {"Heading_gr", 1.3f, 1.8f, kWorld, kWorld},
    {"Today_gr", 0.3f, 0.5f, kWorld, kWorld},
    {"Figures_gr", -0.8f, -1.0f, kWorld, kWorld},
    {"Chart_gr", -1.7f, -2.2f, kWorld, kWorld},
};

// The order matters: later tests pick entries by index, 0 for the main menu, 1 for game over after
// a block game and 2 for game over after a brick game.
const Scene kScenes[] = {
    {"main menu", "MainMenu", [](engine::Engine&) {}, kMainMenuMoves},
    {"game over after a block game", "GameOver",
     [](engine::Engine& engine) { game::runState(engine).Global_Block_8_8_Game_Bool = true; }, kGameOverMoves},
    {"game over after a brick game", "GameOver",
     [](engine::Engine& engine) { game::runState(engine).Global_BrickInv_Game_Bool = true; }, kGameOverMoves},
    {"statistics", "Statistics", [](engine::Engine&) {}, kStatisticsMoves},
    {"daily", "Daily", [](engine::Engine&) {}, kDailyMoves},
};

// Width divided by height decides: below 0.5 is VeryTall, from 0.5 up to but not including 0.55 is
// Tall, and from 0.55 on nothing changes.
enum class Band { Unchanged, Tall, VeryTall };

// The scene as made at `screen` (the layout runs as its objects are created).
std::unique_ptr<engine::Engine> made(const Scene& scene, Vec2 screen,
                                     const std::string& assetRoot = TILVORA_ASSET_DIR) {
  auto engine = testing_support::makeEngine(assetRoot);
  // The run state and the screen size must both be set before the load, because the layout reads
  // them while the objects are being created and does not run again afterwards.
  scene.setUp(*engine);
  engine->setScreenSize(screen);
  engine->loadSceneNow(scene.file);
  return engine;
}

// Throws on an unknown name, so a renamed object fails the test with its name instead of through a
// null pointer. The second argument of find lets it return hidden objects, which the retry buttons
// need.
engine::GameObject& objectIn(engine::Engine& engine, const char* name) {
  engine::GameObject* found = engine.world().find(name, true);
  if (!found) throw std::logic_error(std::string("no object ") + name);
  return *found;
}

void expectVec(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// Makes each scene once at the standard size and once per shape, then compares the two engines
// object by object. The expected values come from the standard scene plus the offset, so the scene
// files can be rearranged without touching this test.
TEST(MenuLayout, TallAndVeryTallScreensGetTheCameraAndTheMovesOtherShapesNothing) {
  struct Shape {
    const char* name;
    Vec2 screen;
    Band band;
  };
  // The shapes sit in pairs on both sides of each limit. 999 / 2000 is 0.4995 and still very tall,
  // while 1080 / 2160 is exactly 0.5 and only tall; 0.5495 is tall and 0.55 is unchanged. The pair
  // around 0.65 shows that no further limit lies there.
  const Shape shapes[] = {
      {"very tall, 21:9", {1080, 2520}, Band::VeryTall},
      {"very tall, just under 0.5", {999, 2000}, Band::VeryTall},
      {"tall, exactly 0.5", {1080, 2160}, Band::Tall},
      {"tall, just under 0.55", {1099, 2000}, Band::Tall},
      {"standard, exactly 0.55", {1100, 2000}, Band::Unchanged},
      {"standard, just under 0.65", {1299, 2000}, Band::Unchanged},
      {"wide, exactly 0.65", {1300, 2000}, Band::Unchanged},
      {"wide, 3:4", {768, 1024}, Band::Unchanged},
  };
  for (const Scene& scene : kScenes) {
    const auto standard = made(scene, kStandardScreen);
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::string(scene.name) + ", " + shape.name);
      const auto fitted = made(scene, shape.screen);
      const float standardCamera = standard->mainCamera()->orthographicSize;
      // The two tall bands have fixed camera sizes; for the others the size stored in the scene
      // must survive.
      const float camera = shape.band == Band::VeryTall ? 16.3333f : shape.band == Band::Tall ? 15.0f : standardCamera;
      EXPECT_FLOAT_EQ(fitted->mainCamera()->orthographicSize, camera);
      for (const Move& move : scene.moves) {
        const engine::GameObject& before = objectIn(*standard, move.object);
        const engine::GameObject& after = objectIn(*fitted, move.object);
        const float dy = shape.band == Band::VeryTall ? move.veryTall : shape.band == Band::Tall ? move.tall : 0;
        // With no move expected the local place is compared whatever the flags say, since they
        // only describe how a move reads and writes.
        if (shape.band == Band::Unchanged) {
          expectVec(after.localPosition(), before.localPosition(), move.object);
          continue;
        }
        const Vec3 from = move.readsLocal ? before.localPosition() : before.position();
        // Title_gr at 1080 by 2160, for example, must have a local position equal to its former
        // world position plus 0.87 in y.
        expectVec(move.writesLocal ? after.localPosition() : after.position(), from + Vec3{0, dy, 0}, move.object);
      }
    }
  }
}

TEST(MenuLayout, TheGameOverScreenShowsTheRetryButtonOfTheGamePlayedOnEveryShape) {
  for (auto [scene, brick] : {std::pair{&kScenes[1], false}, std::pair{&kScenes[2], true}}) {
    // One screen from each band, so that moving the hidden button is also shown not to reveal it.
    for (Vec2 screen : {Vec2{1080, 2520}, Vec2{1080, 2160}, kStandardScreen}) {
      SCOPED_TRACE(std::string(scene->name) + ", " + std::to_string(int(screen.y)) + " high");
      const auto fitted = made(*scene, screen);
      EXPECT_EQ(objectIn(*fitted, "brick_button_retry").activeInHierarchy(), brick);
      EXPECT_EQ(objectIn(*fitted, "block_button_retry").activeInHierarchy(), !brick);
    }
  }
}

// The scene file with the object `name` put under a new top-level parent that is offset and
// scaled, the paths in the file following it.
nlohmann::json underOffsetParent(nlohmann::json scene, const std::string& name) {
  // Matches the object itself or a path below it. With name "Title", "Title/text" becomes
  // "holder/Title/text", but "Title_gr" stays as it is because the slash is required.
  const auto follow = [&name](const std::string& path) {
    return path == name || path.starts_with(name + "/") ? "holder/" + path : path;
  };
  nlohmann::json& objects = scene["objects"];
  for (nlohmann::json& object : objects) {
    if (object.contains("parent")) object["parent"] = follow(object["parent"]);
    else if (object["name"] == name) object["parent"] = "holder";
    // Components refer to objects by path in their string fields, so those must follow the move as
    // well; "type" names the component and is left alone.
    if (object.contains("components"))
      for (nlohmann::json& component : object["components"])
        for (auto& [field, value] : component.items())
          if (field != "type" && value.is_string()) value = follow(value);
  }
  // With this parent a title at local (0, 5, 0) stands at world (2, 7, 0), so the two places can't
  // be mistaken for each other.
  const nlohmann::json holder = {{"name", "holder"}, {"position", {2, -3, 0}}, {"scale", {2, 2, 1}}};
  for (auto it = objects.begin(); it != objects.end(); ++it)
    if ((*it)["name"] == name) {
      // Inserting can invalidate the iterator, so the loop has to end right after it.
      objects.insert(it, holder);
      break;
    }
  return scene;
}

TEST(MenuLayout, TheTitleMovesFromItsWorldPlaceToTheSamePlaceTakenAsLocal) {
  // Under a parent away from the origin the title therefore jumps: the scenes keep their
  // titles at the top level, where the move is straight up.
  struct Case {
    const Scene& scene;
    const char* title;
    Vec3 (*written)(engine::World&);  // the controller's record of the title's place
  };
  // Only these two scenes have a title that is read as world and written as local; the headings of
  // the other scenes use world for both.
  const Case cases[] = {
      {kScenes[0], "Title_gr",
       [](engine::World& w) { return w.findObjectOfType<game::ResolutionControllerInStart>()->tempPos_title; }},
      {kScenes[1], "Title",
       [](engine::World& w) {
         return w.findObjectOfType<game::ResolutionControllerInGameOver>()->tempPos_titleGameOver;
       }},
  };
  // The altered scene files are written to a temporary copy of the assets, which leaves the real
  // ones untouched.
  testing_support::TempAssets assets;
  std::filesystem::copy(TILVORA_ASSET_DIR, assets.root(), std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene.name);
    const std::string file = std::string("scenes/") + c.scene.file + ".json";
    const nlohmann::json original = nlohmann::json::parse(std::ifstream(std::string(TILVORA_ASSET_DIR) + "/" + file));
    assets.write(file, underOffsetParent(original, c.title).dump(1));
    // Relies on the title being the first row of each move table.
    const Move& move = c.scene.moves.front();
    const auto standard = made(c.scene, kStandardScreen, assets.root());
    const Vec3 world = objectIn(*standard, c.title).position();
    // If both places were equal the test would pass whichever one the controller read, so this
    // stops it early.
    ASSERT_NE(world, objectIn(*standard, c.title).localPosition()) << "the parent is off the origin";
    for (auto [screen, dy] : {std::pair{Vec2{1080, 2160}, move.tall}, std::pair{Vec2{1080, 2520}, move.veryTall}}) {
      const auto fitted = made(c.scene, screen, assets.root());
      // A title at world (2, 7, 0) and a tall main menu give a local position of (2, 7.87, 0),
      // which the parent then offsets and scales again on screen.
      const Vec3 expected = world + Vec3{0, dy, 0};
      expectVec(objectIn(*fitted, c.title).localPosition(), expected, "the title's local position");
      expectVec(c.written(fitted->world()), expected, "the place recorded as written");
    }
  }
}

}  // namespace
