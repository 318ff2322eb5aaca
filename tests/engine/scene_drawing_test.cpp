// Sprites settled on screen drawn from their copies, in pieces around a plain cross, from
// copies kept narrow, or after waiting for room, put the same pixels on the screen as their
// copy drawn whole.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/pixel_sized_copies.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "support/reference_drawing.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

constexpr Vec2 kScreen{512, 1024};

// A panel of `side` texels: a plain fill inside a rim that shades from dark to light across
// it, its corners rounded by `radius` texels (clear outside the curve, a soft edge on it).
Image panel(int side, int radius) {
  Image image{side, side, std::vector<uint8_t>(size_t(side * side) * 4)};
  constexpr int kRim = 4;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      uint8_t* texel = &image.pixels[(size_t(y) * size_t(side) + size_t(x)) * 4];
      const int in = std::min({x, y, side - 1 - x, side - 1 - y});
      const uint8_t fill[4] = {70, 140, 210, 255};
      const uint8_t rim[4] = {uint8_t(20 + 40 * in), uint8_t(30 + 10 * x % 50), 60, 255};
      std::copy_n(in < kRim ? rim : fill, 4, texel);
      // Distance from the nearest corner's centre, for the rounding.
      const float cx = float(std::clamp(x, radius, side - 1 - radius)), cy = float(std::clamp(y, radius, side - 1 - radius));
      const float out = std::hypot(float(x) - cx, float(y) - cy) - float(radius) + 0.5f;
      if (out > 0) texel[3] = uint8_t(255 * std::clamp(1 - out, 0.0f, 1.0f));
      else if (out > -float(kRim)) std::copy_n(rim, 3, texel);
    }
  return image;
}

struct Scene {
  std::unique_ptr<Engine> engine = testing_support::makeEngine();
  Camera* camera;
  Scene() {
    engine->setScreenSize(kScreen);
    camera = &engine->world().createObject("camera").addComponent<Camera>();
    camera->orthographicSize = kScreen.y / 2;  // a world unit to a pixel, the origin mid-screen
    camera->background = {0.2f, 0.1f, 0.3f, 1};
  }
  SpriteRenderer& sprite(TextureId picture, Vec2 at, Vec2 size, Color tint) {
    GameObject& object = engine->world().createObject("sprite");
    object.setLocalPosition({at.x, at.y, 0});
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = Sprite{picture, size, "panel"};
    renderer.size = size;
    renderer.color = tint;
    return renderer;
  }
  // The scene's frame drawn with `copies`, which start it on a screen of `copiesScreen`.
  DrawList frame(PixelSizedCopies& copies, Vec2 copiesScreen = kScreen) const {
    DrawList list;
    copies.startFrame(copiesScreen);
    drawScene(engine->world(), *camera, engine->textures(), &copies, nullptr, list);
    return list;
  }
  // Its third frame (copies are made the second frame a size is drawn).
  DrawList settled(PixelSizedCopies& copies, Vec2 copiesScreen) const {
    frame(copies, copiesScreen);
    frame(copies, copiesScreen);
    return frame(copies, copiesScreen);
  }
  // A sprite of `picture` at `at`, `size` drawn as one quad from its copy stored whole (in a
  // shared picture of its own, which the store keeps).
  void addWhole(DrawList& list, TextureId picture, Vec2 at, Vec2 size, Color tint) const {
    PixelSizedCopies whole(engine->textures());
    const Vec2 low = camera->worldToScreen(at - size * 0.5f), high = camera->worldToScreen(at + size * 0.5f);
    const Vec2 min{std::round(low.x), std::round(low.y)}, max{std::round(high.x), std::round(high.y)};
    std::optional<PixelSizedCopies::Copy> copy;
    for (int frame = 0; frame < 3; ++frame) {  // a copy higher than the first rows waits a packing
      whole.startFrame();
      copy = whole.copyOf(picture, int(max.x - min.x), int(max.y - min.y));
    }
    ASSERT_TRUE(copy);
    ASSERT_FALSE(copy->narrowed);
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    list.addQuad(copy->texture, corners, copy->uvMin, copy->uvMax, tint);
  }
};

// How many pixels of two screens differ.
int differing(const Image& a, const Image& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) count += !std::equal(&a.pixels[i], &a.pixels[i] + 4, &b.pixels[i]);
  return count;
}

TEST(SceneDrawing, CopiesCutAroundTheirPlainCrossOrKeptNarrowDrawTheSamePixelsAsTheCopyDrawnWhole) {
  struct Case {
    const char* what;
    Image picture;
    Vec2 at, size;
    Color tint;
    Vec2 copiesScreen;  // the screen the copies are kept for: a copy over a third of it is narrowed
    size_t pieces;
    bool narrowed;
  };
  const Vec2 large{2048, 2048}, small{512, 512};
  for (const Case& c : {
           Case{"rounded: corners, rims, the cross and its arms", panel(64, 12), {10.3f, -20.6f}, {300, 200},
                {1, 1, 1, 1}, large, 11, false},
           Case{"square corners: the cross has no arms", panel(64, 0), {-3.5f, 100.25f}, {260, 180}, {1, 1, 1, 1},
                large, 9, false},
           Case{"tinted and see-through", panel(64, 12), {0.5f, 0}, {240, 240}, {0.8f, 0.6f, 1, 0.7f}, large, 11, false},
           Case{"kept narrow", panel(64, 12), {7.7f, -1.2f}, {300, 300}, {1, 1, 1, 1}, small, 11, true},
           Case{"kept narrow, from a picture larger than drawn", panel(400, 30), {-20, 300}, {320, 310},
                {1, 0.9f, 0.8f, 1}, small, 11, true},
       }) {
    SCOPED_TRACE(c.what);
    Scene scene;
    TextureStore& textures = scene.engine->textures();
    const TextureId picture = textures.add(c.picture, "panel");
    scene.sprite(picture, c.at, c.size, c.tint);
    PixelSizedCopies copies(textures);
    const DrawList cut = scene.settled(copies, c.copiesScreen);
    ASSERT_EQ(cut.vertices.size(), 4 * c.pieces);
    DrawList reference;
    reference.clearColor = cut.clearColor;
    scene.addWhole(reference, picture, c.at, c.size, c.tint);
    const Vec2 corner = reference.vertices[0].position, across = reference.vertices[2].position - corner;
    EXPECT_EQ(copies.copyOf(picture, int(across.x), int(across.y))->narrowed, c.narrowed);
    const Image drawn = testing_support::drawnExactly(cut, textures, kScreen);
    const Image expected = testing_support::drawnExactly(reference, textures, kScreen);
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    EXPECT_EQ(differing(drawn, expected), 0);
  }
}

// Copies wanting more rows than the shared picture has: the one that found no room is drawn
// from its picture until the picture is packed anew with room for it, then from its copy.
TEST(SceneDrawing, ACopyThatFoundNoRoomIsDrawnFromItsCopyAfterTheNextPacking) {
  Scene scene;
  TextureStore& textures = scene.engine->textures();
  // Stripes: no plain middle, so that each sprite is one quad.
  Image stripes{40, 40, std::vector<uint8_t>(40 * 40 * 4, 255)};
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = uint8_t(i / 4 % 3 * 100);
  const TextureId picture = textures.add(stripes, "stripes");
  // Two copies higher together than the shared picture's first rows, too wide to share one.
  const std::pair<Vec2, Vec2> sprites[] = {{{0, 150}, {400, 200}}, {{20.5f, -160}, {380, 210}}};
  for (auto [at, size] : sprites) scene.sprite(picture, at, size, {1, 1, 1, 1});
  PixelSizedCopies copies(textures);
  auto textureOfEach = [](const DrawList& list) {
    std::vector<TextureId> drawn;
    for (const DrawCommand& command : list.commands)
      for (uint32_t i = 0; i < command.indexCount; i += 6) drawn.push_back(command.texture);
    return drawn;
  };
  EXPECT_EQ(textureOfEach(scene.frame(copies)), (std::vector<TextureId>{picture, picture}));
  const std::vector<TextureId> waiting = textureOfEach(scene.frame(copies));
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_NE(waiting[0], picture);
  EXPECT_EQ(waiting[1], picture);
  const DrawList packed = scene.frame(copies);
  EXPECT_EQ(textureOfEach(packed), (std::vector<TextureId>{waiting[0], waiting[0]}));
  DrawList reference;
  reference.clearColor = packed.clearColor;
  for (auto [at, size] : sprites) scene.addWhole(reference, picture, at, size, {1, 1, 1, 1});
  EXPECT_EQ(differing(testing_support::drawnExactly(packed, textures, kScreen),
                      testing_support::drawnExactly(reference, textures, kScreen)),
            0);
}

}  // namespace
