// The frame on screen: a frame is the same only when its list, the screen's size and the
// versions of the textures it samples are all the same as those shown.
#include "engine/render/shown_frame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;

// The two quads use different textures, so they land in separate draw commands: vertices 0 to 3
// and command 0 are the plain quad, vertices 4 to 7 and command 1 the one showing the picture. The
// cases below index into this layout.
DrawList twoQuads(TextureId picture) {
  DrawList list;
  list.clearColor = {0.1f, 0.2f, 0.3f, 1};
  const Vec2 a[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Vec2 b[4] = {{20, 20}, {40, 20}, {40, 40}, {20, 40}};
  list.addQuad(kWhiteTexture, a, {0, 0}, {1, 1}, {1, 0, 0, 1});
  list.addQuad(picture, b, {0, 0}, {1, 1}, {1, 1, 1, 0.5f});
  return list;
}

TEST(ShownFrame, OnlyTheVeryPictureOnScreenIsTheSame) {
  struct Case {
    const char* what;
    // Makes one change after the frame was shown; the last argument is the id of the texture the
    // second quad samples.
    std::function<void(DrawList&, TextureStore&, Vec2&, TextureId)> change;
    bool same;
  };
  // Comparisons must be exact: the moved corner goes from 40 to about 40.000004, which a tolerance
  // would miss. The changePart case writes no pixel, so asking for the change must already count.
  const Case cases[] = {
      {"nothing changed", [](DrawList&, TextureStore&, Vec2&, TextureId) {}, true},
      {"a quad moved by the least float",
       [](DrawList& l, TextureStore&, Vec2&, TextureId) { l.vertices[5].position.x = std::nextafter(40.0f, 41.0f); },
       false},
      {"a quad recoloured", [](DrawList& l, TextureStore&, Vec2&, TextureId) { l.vertices[0].color.g = 0.5f; }, false},
      {"another part of the picture",
       [](DrawList& l, TextureStore&, Vec2&, TextureId) { l.vertices[4].uv = {0.5f, 0.5f}; }, false},
      {"the clear colour", [](DrawList& l, TextureStore&, Vec2&, TextureId) { l.clearColor.b = 0.4f; }, false},
      {"a quad fewer",
       [](DrawList& l, TextureStore&, Vec2&, TextureId) {
         // Four vertices, six indices and one command are exactly the first quad, so what remains
         // is still a valid list.
         l.vertices.resize(4);
         l.indices.resize(6);
         l.commands.resize(1);
       },
       false},
      {"the same quads from another texture",
       [](DrawList& l, TextureStore&, Vec2&, TextureId) { l.commands[1].texture = kWhiteTexture; }, false},
      {"the texture's pixels changed",
       [](DrawList&, TextureStore& t, Vec2&, TextureId id) { t.change(id).pixels[0] = 9; }, false},
      {"a part of the texture changed",
       [](DrawList&, TextureStore& t, Vec2&, TextureId id) { t.changePart(id, 0, 0, 1, 1); }, false},
      {"a texture it does not draw changed",
       [](DrawList&, TextureStore& t, Vec2&, TextureId) { t.add(Image{1, 1, {0, 0, 0, 0}}, "other"); }, true},
      {"the screen resized", [](DrawList&, TextureStore&, Vec2& size, TextureId) { size.y = 961; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureStore textures;
    // 2 x 2 pixels of four bytes each make the 16 bytes.
    const TextureId picture = textures.add(Image{2, 2, std::vector<uint8_t>(16, 200)}, "picture");
    Vec2 size{540, 960};
    DrawList list = twoQuads(picture);
    ShownFrame onScreen;
    EXPECT_FALSE(onScreen.same(list, textures, size)) << "nothing is on screen before the first frame";
    onScreen.shown(list, textures, size);
    // The list is edited in place, so the shown frame must hold its own record; a mere reference
    // would compare the list with itself.
    c.change(list, textures, size, picture);
    EXPECT_EQ(onScreen.same(list, textures, size), c.same);
  }
}

}  // namespace
