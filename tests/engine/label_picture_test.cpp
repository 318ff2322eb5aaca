// A label's text drawn into one picture: the pixels a rasteriser would fill, the coverage a
// filtered atlas would give them, and a still label drawn as that one quad.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/label_picture.h"
#include "engine/render/text_label.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

// A 4 x 2 one-channel atlas.
Image atlas() { return Image{4, 2, {0, 100, 200, 255, 40, 80, 120, 160}, PixelFormat::Coverage}; }

// A glyph covering `min`..`max` pixels of the picture, showing the atlas between uv texels.
GlyphQuad glyph(Vec2 min, Vec2 max, Vec2 texelMin, Vec2 texelMax) {
  return {min, max, {texelMin.x / 4, texelMin.y / 2}, {texelMax.x / 4, texelMax.y / 2}};
}

TEST(LabelPicture, FillsThePixelsAGlyphCoversWithTheFilteredAtlas) {
  struct Case {
    const char* what;
    std::vector<GlyphQuad> glyphs;
    int width, height;
    std::vector<uint8_t> expected;  // rows from the top
  };
  for (const Case& c : {
           Case{"at the atlas's own size: texel for texel", {glyph({0, 0}, {4, 2}, {0, 0}, {4, 2})}, 4, 2,
                {0, 100, 200, 255, 40, 80, 120, 160}},
           Case{"halved: each pixel the mean of the texels on it", {glyph({0, 0}, {2, 1}, {0, 0}, {4, 2})}, 2, 1,
                {55, 184}},
           // The one centre inside, 1.5, is 0.9 of the way across texel 1: 140 between 100 and 200.
           Case{"only the pixels whose centres are inside", {glyph({0.6f, 0}, {1.6f, 1}, {1, 0}, {2, 1})}, 3, 1,
                {0, 140, 0}},
           Case{"overlapping glyphs cover as one over the other",
                {glyph({0, 0}, {1, 1}, {2, 0}, {3, 1}), glyph({0, 0}, {1, 1}, {2, 0}, {3, 1})}, 1, 1,
                {uint8_t(255 - 55 * 55 / 255.0 + 0.5)}},
       }) {
    SCOPED_TRACE(c.what);
    const Image picture = labelPicture(atlas(), c.glyphs, c.width, c.height);
    EXPECT_EQ(picture.format, PixelFormat::Coverage);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    EXPECT_EQ(picture.pixels, c.expected);
  }
}

TEST(LabelPicture, AStillLabelIsOneQuadFromItsPictureOnceItHasStayedAFrame) {
  auto engine = testing_support::makeEngine();
  Camera& camera = engine->world().createObject("camera").addComponent<Camera>();
  camera.orthographicSize = 10;
  GameObject& object = engine->world().createObject("label");
  object.setLocalPosition({0.013f, 0.37f, 0});
  auto& label = object.addComponent<TextLabel>();
  label.text = "Tilvora\n8 x 8";
  label.size = 1.5f;
  const size_t glyphs = engine->drawList().vertices.size() / 4;  // first seen: glyph by glyph
  EXPECT_GT(glyphs, 8u);
  const DrawList& list = engine->drawList();
  ASSERT_EQ(list.vertices.size(), 4u);
  const TextureId shared = list.commands.at(0).texture;
  EXPECT_EQ(engine->textures().sampling(shared), Sampling::OneToOne);
  // On whole pixels, drawn across as many texels of the copies' shared picture.
  const Vec2 low = list.vertices[0].position, high = list.vertices[2].position;
  EXPECT_EQ(low.x, std::round(low.x));
  EXPECT_EQ(high.y, std::round(high.y));
  const Image& texels = engine->textures().image(shared);
  EXPECT_FLOAT_EQ((list.vertices[2].uv.x - list.vertices[0].uv.x) * float(texels.width), high.x - low.x);
  EXPECT_FLOAT_EQ((list.vertices[0].uv.y - list.vertices[2].uv.y) * float(texels.height), high.y - low.y);

  for (int frame = 0; frame < 3; ++frame) {  // text that changes every frame stays glyphs
    label.text = std::to_string(1000 + frame);
    EXPECT_EQ(engine->drawList().vertices.size(), 4u * 4u);
  }
  object.setLocalRotation(15);  // turned: glyph by glyph
  label.text = "Tilvora\n8 x 8";
  EXPECT_EQ(engine->drawList().vertices.size(), glyphs * 4);
  EXPECT_EQ(engine->drawList().vertices.size(), glyphs * 4);
}

}  // namespace
