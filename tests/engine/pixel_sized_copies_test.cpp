// Pictures drawn from copies at the pixels they cover: resampled properly, chosen only for
// still, upright quads, and dropped once no longer drawn.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/pixel_sized_copies.h"
#include "engine/render/resample.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

// A row of texels given as {r, a} (green and blue 0).
Image row(std::vector<std::pair<uint8_t, uint8_t>> texels) {
  Image image{int(texels.size()), 1, {}};
  for (auto [red, alpha] : texels) image.pixels.insert(image.pixels.end(), {red, 0, 0, alpha});
  return image;
}

TEST(Resample, AveragesWhenShrinkingBlendsWhenGrowingAndWeighsColourByAlpha) {
  struct Case {
    const char* what;
    Image from;
    Image expected;
  };
  for (const Case& c : {
           Case{"the same size", row({{10, 255}, {200, 255}}), row({{10, 255}, {200, 255}})},
           Case{"halved: each the mean of two", row({{0, 255}, {100, 255}, {200, 255}, {250, 255}}),
                row({{50, 255}, {225, 255}})},
           // Three texels into two: the middle one is split between them.
           Case{"by a third", row({{0, 255}, {90, 255}, {180, 255}}), row({{30, 255}, {150, 255}})},
           // Centres at -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped) source texels.
           Case{"doubled", row({{0, 255}, {200, 255}}), row({{0, 255}, {50, 255}, {150, 255}, {200, 255}})},
           Case{"a clear texel lends no colour", row({{200, 255}, {0, 0}}), row({{200, 128}})},
       }) {
    SCOPED_TRACE(c.what);
    const Image got = resampled(c.from, c.expected.width, 1);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.pixels, c.expected.pixels);
  }
  const Image square = resampled(row({{0, 255}, {200, 255}}), 1, 3);  // both axes at once
  EXPECT_EQ(square.pixels, row({{100, 255}, {100, 255}, {100, 255}}).pixels);
}

// A picture with no plain middle, so that a sprite of it is one quad.
Image stripes(int side) {
  Image image{side, side, std::vector<uint8_t>(size_t(side * side) * 4, 255)};
  for (int i = 0; i < side * side; ++i) image.pixels[size_t(i) * 4] = uint8_t(i % 2 * 255);
  return image;
}

TEST(PixelSizedCopies, AStillUprightSpriteIsDrawnFromACopyAtItsWholePixels) {
  auto engine = testing_support::makeEngine();
  Camera& camera = engine->world().createObject("camera").addComponent<Camera>();
  camera.orthographicSize = 10;
  const TextureId picture = engine->textures().add(stripes(20), "stripes");
  GameObject& object = engine->world().createObject("sprite");
  object.setLocalPosition({0.013f, 0.37f, 0});
  auto& sprite = object.addComponent<SpriteRenderer>();
  sprite.sprite = Sprite{picture, {1.3f, 0.7f}, "stripes"};

  auto drawnTexture = [&] {
    const DrawList& list = engine->drawList();
    EXPECT_EQ(list.commands.size(), 1u);
    return list.commands.at(0).texture;
  };
  EXPECT_EQ(drawnTexture(), picture);  // first seen: it may be changing size
  const TextureId copy = drawnTexture();
  ASSERT_NE(copy, picture);
  EXPECT_EQ(engine->textures().sampling(copy), Sampling::OneToOne);
  // The quad rounded to whole pixels, the copy that many texels, drawn across all of it.
  const Vec2 low = camera.worldToScreen({0.013f - 0.65f, 0.37f - 0.35f});
  const Vec2 high = camera.worldToScreen({0.013f + 0.65f, 0.37f + 0.35f});
  const DrawList& list = engine->drawList();
  EXPECT_EQ(list.vertices[0].position, (Vec2{std::round(low.x), std::round(low.y)}));
  EXPECT_EQ(list.vertices[2].position, (Vec2{std::round(high.x), std::round(high.y)}));
  EXPECT_EQ(engine->textures().image(copy).width, int(std::round(high.x) - std::round(low.x)));
  EXPECT_EQ(engine->textures().image(copy).height, int(std::round(high.y) - std::round(low.y)));
  EXPECT_EQ(list.vertices[0].uv, (Vec2{0, 1}));
  EXPECT_EQ(list.vertices[2].uv, (Vec2{1, 0}));

  object.setLocalRotation(30);  // turned: the picture, filtered
  EXPECT_EQ(drawnTexture(), picture);
  EXPECT_EQ(drawnTexture(), picture);
  object.setLocalRotation(0);
  for (int frame = 0; frame < 3; ++frame) {  // a new size every frame: never a copy
    sprite.size = {2 + float(frame), 0.7f};
    EXPECT_EQ(drawnTexture(), picture);
  }
}

TEST(PixelSizedCopies, CopiesNotDrawnForASecondAreDroppedAndTheirEntriesReused) {
  TextureStore textures;
  const TextureId picture = textures.add(stripes(20), "stripes");
  PixelSizedCopies copies(textures);
  auto frame = [&](int width) {
    copies.startFrame();
    return copies.copyOf(picture, width, 10);
  };
  frame(30);
  const std::optional<TextureId> copy = frame(30);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copies.texels(), 300u);
  for (uint64_t i = 0; i < PixelSizedCopies::kFramesKept; ++i) copies.startFrame();
  EXPECT_EQ(copies.texels(), 300u);  // kept a while, unseen
  copies.startFrame();
  EXPECT_EQ(copies.texels(), 0u);
  EXPECT_EQ(textures.image(*copy).width, 0);  // emptied: the backend lets go of it
  frame(40);
  EXPECT_EQ(frame(40), copy);  // the same entry, its new picture
  EXPECT_EQ(textures.image(*copy).width, 40);
  EXPECT_EQ(textures.size(), 3u);  // white, the picture, one copy
  // Larger than the copies may ever hold: the picture itself.
  copies.startFrame();
  EXPECT_FALSE(copies.copyOf(picture, 2048, 1024));
  EXPECT_FALSE(copies.copyOf(picture, 2048, 1024));
}

// A screen wanting more copies than fit keeps the ones it draws instead of making them anew
// every frame; what has not been drawn lately makes room.
TEST(PixelSizedCopies, CopiesDrawnNowAreNotDroppedToMakeRoom) {
  TextureStore textures;
  const TextureId picture = textures.add(stripes(20), "stripes");
  PixelSizedCopies copies(textures);
  const int half = int(PixelSizedCopies::kMostTexels / 2 / 1024);  // rows of 1024 texels
  auto frame = [&](std::vector<int> heights) {
    copies.startFrame();
    std::vector<bool> copied;
    for (int height : heights) copied.push_back(copies.copyOf(picture, 1024, height).has_value());
    return copied;
  };
  frame({half + 1, half});
  EXPECT_EQ(frame({half + 1, half}), (std::vector<bool>{true, false}));
  EXPECT_EQ(frame({half + 1, half}), (std::vector<bool>{true, false}));  // still no room
  EXPECT_EQ(copies.texels(), size_t(1024) * size_t(half + 1));
  EXPECT_EQ(frame({half}), (std::vector<bool>{false}));  // the larger one was drawn a frame ago
  EXPECT_EQ(frame({half}), (std::vector<bool>{true}));   // two frames ago: it makes room
  EXPECT_EQ(copies.texels(), size_t(1024) * size_t(half));
}

}  // namespace
