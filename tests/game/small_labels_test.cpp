// On the smallest screen we fit, 540 x 960, every text of every scene has capitals at least
// 12 pixels high, and every colour symbol on a small cell (the tray's, the next piece's) is at
// least 12 pixels high: measured from the scene as drawn, world size times pixels per unit (and
// for a symbol, the share of its picture that its face stands).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/assets/image_file.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/modes/run_state.h"
#include "game/pieces/cell_symbols.h"
#include "support/mode_flags.h"
#include "support/screen_boxes.h"
#include "support/test_engine.h"

namespace {

using testing_support::ModeFlags;

const engine::Vec2 kSmallestScreen{540, 960};
constexpr float kLeastPixels = 12;

// How high the font's capitals stand, in line heights (a label's size is its line's height).
float capitalHeight(engine::Engine& engine) {
  std::vector<engine::GlyphQuad> quads;
  engine.assets().font().layoutLine("H", quads);
  return quads.at(0).max.y - quads.at(0).min.y;
}

struct Scene {
  const char* name;
  ModeFlags flags;
  bool dealsCells = false;  // a game: its tray or next piece carries symbols
  bool agreed = true;       // false: the main menu under its terms panel
};

const Scene kScenes[] = {
    {"MainMenu", {}},
    {"MainMenu", {}, false, false},
    {"Block_8_8", {.b8 = true, .classic = true}, true},
    {"Block_10_10", {.b10 = true, .match3 = true, .hard = true}, true},
    {"Block_12_12", {.b12 = true, .classic = true}, true},
    {"BrickInv_12_18", {.brick = true, .classic = true}, true},
    {"BrickInv_12_18", {.brick = true, .match3 = true, .easy = true}, true},
    {"GameOver", {.b10 = true, .classic = true}},
    {"RateMenu", {.brick = true, .classic = true}},
    {"Statistics", {.b8 = true, .classic = true}},
    {"Daily", {}},
};

// The share of a symbol picture's height that its light face takes, rim and soft edge aside:
// the rows holding a texel brighter than the rim, fairly opaque.
float faceShareOf(const std::string& picturePath) {
  static std::map<std::string, float> shares;
  if (auto known = shares.find(picturePath); known != shares.end()) return known->second;
  const engine::Image image = engine::loadImage(std::string(TILVORA_ASSET_DIR) + "/" + picturePath);
  int top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* texel = &image.pixels[size_t(4 * (y * image.width + x))];
      if (texel[3] >= 128 && std::min({texel[0], texel[1], texel[2]}) >= 200) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  return shares[picturePath] = bottom < top ? 0.0f : float(bottom - top + 1) / float(image.height);
}

float pixelsPerUnit(engine::Engine& engine) {
  return kSmallestScreen.y / (2 * engine.mainCamera()->orthographicSize);
}

// Runs a scene at 540 x 960 with the Symbols switch on, long enough for its layout pass, its
// labels' texts and the pieces it deals.
std::unique_ptr<engine::Engine> sceneAtTheSmallestScreen(const Scene& scene) {
  auto engine = testing_support::makeEngine();
  engine->setScreenSize(kSmallestScreen);
  if (scene.agreed) engine->settings().setInt("AgreeCount", 1);
  testing_support::setModeFlags(*engine, scene.flags);
  game::runState(*engine).symbolsShown = true;
  engine->loadSceneNow(scene.name);
  testing_support::stepFrames(*engine, 30);
  return engine;
}

TEST(SmallLabels, EveryTextHasCapitalsAtLeastTwelvePixelsHighAt540x960) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    auto engine = sceneAtTheSmallestScreen(scene);
    const float perUnit = pixelsPerUnit(*engine), kCapitalHeight = capitalHeight(*engine);
    for (engine::Component* component : engine->world().componentsOfType<engine::TextLabel>()) {
      const auto& label = static_cast<const engine::TextLabel&>(*component);
      const float capitals = kCapitalHeight * label.size * std::fabs(label.gameObject().lossyScale().y) * perUnit;
      EXPECT_GE(capitals, kLeastPixels) << testing_support::pathOf(label.gameObject()) << " \"" << label.text << "\"";
    }
  }
}

TEST(SmallLabels, SymbolsOnTheTraysAndTheNextPieceAreAtLeastTwelvePixelsHighAt540x960) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    auto engine = sceneAtTheSmallestScreen(scene);
    const float perUnit = pixelsPerUnit(*engine);
    int symbols = 0;
    for (engine::Component* component : engine->world().componentsOfType<engine::SpriteRenderer>()) {
      const auto& picture = static_cast<const engine::SpriteRenderer&>(*component);
      const engine::GameObject& object = picture.gameObject();
      if (object.name() != game::CellSymbols::kChildName || !object.activeInHierarchy()) continue;
      ++symbols;
      const float face = faceShareOf(picture.sprite.path) * picture.size.y * std::fabs(object.lossyScale().y) * perUnit;
      EXPECT_GE(face, kLeastPixels) << testing_support::pathOf(object) << " " << picture.sprite.path;
    }
    EXPECT_TRUE(!scene.dealsCells || symbols > 0) << "no symbols to measure";
  }
}

}  // namespace
