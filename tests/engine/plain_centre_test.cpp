// Plain middles: found only where a picture really is one colour, and drawn so that the pixels
// are those of the whole picture.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/plain_centre.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

constexpr uint8_t kFill[4] = {40, 60, 200, 255};
constexpr uint8_t kRim[4] = {10, 10, 10, 255};

// A square picture of `side` texels: the fill, with a rim of `rim` texels around it; a texel of
// the rim colour at `spot` (x, y) when given.
Image framed(int side, int rim, std::optional<std::pair<int, int>> spot = std::nullopt) {
  Image image{side, side, std::vector<uint8_t>(size_t(side * side) * 4)};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      bool edge = x < rim || y < rim || x >= side - rim || y >= side - rim;
      if (spot && spot->first == x && spot->second == y) edge = true;
      std::copy_n(edge ? kRim : kFill, 4, image.pixels.begin() + (y * side + x) * 4);
    }
  return image;
}

TEST(PlainCentre, FoundOnlyWhereTheMiddleIsOneColourAndLargeEnough) {
  struct Case {
    const char* what;
    Image image;
    std::optional<Vec2> uvMin, uvMax;  // none: no plain middle
  };
  Image coverage{20, 20, std::vector<uint8_t>(400, 255), PixelFormat::Coverage};
  for (const Case& c : {
           // Plain texels 2..17: a texel in from them is uv 3/20 .. 17/20.
           Case{"a rim of two texels", framed(20, 2), Vec2{0.15f, 0.15f}, Vec2{0.85f, 0.85f}},
           // The odd texel stops the growth on its side (x = 14: plain columns end at 13).
           Case{"a spot right of the centre", framed(20, 2, std::pair{14, 10}), Vec2{0.15f, 0.15f},
                Vec2{0.65f, 0.85f}},
           Case{"a rim leaving under a third", framed(20, 8), std::nullopt, std::nullopt},
           Case{"one channel (the font)", coverage, std::nullopt, std::nullopt},
       }) {
    SCOPED_TRACE(c.what);
    std::optional<PlainCentre> found = findPlainCentre(c.image);
    ASSERT_EQ(found.has_value(), c.uvMin.has_value());
    if (!found) continue;
    EXPECT_FLOAT_EQ(found->uvMin.x, c.uvMin->x);
    EXPECT_FLOAT_EQ(found->uvMin.y, c.uvMin->y);
    EXPECT_FLOAT_EQ(found->uvMax.x, c.uvMax->x);
    EXPECT_FLOAT_EQ(found->uvMax.y, c.uvMax->y);
    EXPECT_EQ(found->color, (Color{40 / 255.0f, 60 / 255.0f, 200 / 255.0f, 1}));
  }
}

// A sprite settled on screen is drawn from its copy in pieces: each vertex's uv is the whole
// quad's uv at that point, so the pieces sample the copy as the whole quad would; the middle
// is untextured in the tint times the plain colour. Its first frame draws the picture whole.
TEST(PlainCentre, ALargeSpriteIsDrawnWholeFirstThenInPiecesThatKeepTheWholeQuadsUv) {
  auto engine = testing_support::makeEngine();
  Camera& camera = engine->world().createObject("camera").addComponent<Camera>();
  camera.orthographicSize = 10;
  const TextureId picture = engine->textures().add(framed(20, 2), "framed");
  const Color tint{1, 0.5f, 1, 1};
  auto sprite = [&](Vec2 size) {
    GameObject& object = engine->world().createObject("sprite");
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = Sprite{picture, size, "framed"};
    renderer.color = tint;
    return &object;
  };
  GameObject* large = sprite({8, 8});
  ASSERT_EQ(engine->drawList().vertices.size(), 4u);
  EXPECT_EQ(engine->drawList().commands.at(0).texture, picture);
  const DrawList& pieces = engine->drawList();
  ASSERT_EQ(pieces.vertices.size(), 9u * 4);
  // The whole quad, where the textured pieces' corners reach, and the copy's uv across it.
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY}, uvLow = low, uvHigh = high;
  for (const DrawCommand& command : pieces.commands)
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
      if (command.texture == kWhiteTexture) continue;
      const Vertex& v = pieces.vertices[size_t(pieces.indices[i])];
      low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
      high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
      uvLow = {std::min(uvLow.x, v.uv.x), std::min(uvLow.y, v.uv.y)};
      uvHigh = {std::max(uvHigh.x, v.uv.x), std::max(uvHigh.y, v.uv.y)};
    }
  EXPECT_NEAR(high.x - low.x, (camera.worldToScreen({4, 4}) - camera.worldToScreen({-4, -4})).x, 1.0);
  int plain = 0;
  for (const DrawCommand& command : pieces.commands)
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
      const Vertex& v = pieces.vertices[size_t(pieces.indices[i])];
      if (command.texture == kWhiteTexture) {
        ++plain;
        EXPECT_EQ(v.color, (Color{40 / 255.0f, tint.g * (60 / 255.0f), 200 / 255.0f, 1}));
        continue;
      }
      EXPECT_NE(command.texture, picture);  // the copies' shared picture
      EXPECT_NEAR(v.uv.x, uvLow.x + (uvHigh.x - uvLow.x) * (v.position.x - low.x) / (high.x - low.x), 1e-5);
      EXPECT_NEAR(v.uv.y, uvLow.y + (uvHigh.y - uvLow.y) * (high.y - v.position.y) / (high.y - low.y), 1e-5);
    }
  EXPECT_EQ(plain, 6);  // one quad's six indices

  large->setActive(false);
  sprite({0.5f, 0.5f});  // its middle is a few pixels: not worth a split
  engine->drawList();
  EXPECT_EQ(engine->drawList().vertices.size(), 4u);
}

}  // namespace
