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
  const TextureId shared = drawnTexture();
  ASSERT_NE(shared, picture);
  EXPECT_EQ(engine->textures().sampling(shared), Sampling::OneToOne);
  // The quad rounded to whole pixels, drawn across a part of the shared picture as many texels
  // large, which holds the picture resampled to that size.
  const Vec2 low = camera.worldToScreen({0.013f - 0.65f, 0.37f - 0.35f});
  const Vec2 high = camera.worldToScreen({0.013f + 0.65f, 0.37f + 0.35f});
  const Vec2 min{std::round(low.x), std::round(low.y)}, max{std::round(high.x), std::round(high.y)};
  const DrawList& list = engine->drawList();
  EXPECT_EQ(list.vertices[0].position, min);
  EXPECT_EQ(list.vertices[2].position, max);
  const Image& texels = engine->textures().image(shared);
  const Vec2 uvMin{list.vertices[0].uv.x, list.vertices[2].uv.y}, uvMax{list.vertices[2].uv.x, list.vertices[0].uv.y};
  EXPECT_FLOAT_EQ((uvMax.x - uvMin.x) * float(texels.width), max.x - min.x);
  EXPECT_FLOAT_EQ((uvMax.y - uvMin.y) * float(texels.height), max.y - min.y);
  const Image expected = resampled(stripes(20), int(max.x - min.x), int(max.y - min.y));
  const int left = int(uvMin.x * float(texels.width)), top = int(uvMin.y * float(texels.height));
  for (int row = 0; row < expected.height; ++row)
    ASSERT_TRUE(std::equal(expected.pixels.begin() + row * expected.width * 4,
                           expected.pixels.begin() + (row + 1) * expected.width * 4,
                           texels.pixels.begin() + (size_t(top + row) * size_t(texels.width) + size_t(left)) * 4))
        << "row " << row;

  object.setLocalRotation(30);  // turned: the picture, filtered
  EXPECT_EQ(drawnTexture(), picture);
  EXPECT_EQ(drawnTexture(), picture);
  object.setLocalRotation(0);
  for (int frame = 0; frame < 3; ++frame) {  // a new size every frame: never a copy
    sprite.size = {2 + float(frame), 0.7f};
    EXPECT_EQ(drawnTexture(), picture);
  }
}

// The texels of a copy where the shared picture holds it.
std::vector<uint8_t> texelsOf(const TextureStore& textures, const PixelSizedCopies::Copy& copy) {
  const Image& shared = textures.image(copy.texture);
  const int left = int(std::lround(copy.uvMin.x * float(shared.width)));
  const int top = int(std::lround(copy.uvMin.y * float(shared.height)));
  const int width = int(std::lround((copy.uvMax.x - copy.uvMin.x) * float(shared.width)));
  const int height = int(std::lround((copy.uvMax.y - copy.uvMin.y) * float(shared.height)));
  std::vector<uint8_t> texels;
  for (int row = top; row < top + height; ++row) {
    auto start = shared.pixels.begin() + (ptrdiff_t(row) * shared.width + left) * 4;
    texels.insert(texels.end(), start, start + width * 4);
  }
  return texels;
}

TEST(PixelSizedCopies, CopiesAndLabelsShareOnePictureAndKeepTheirTexelsWhenItIsPackedAnew) {
  TextureStore textures;
  const TextureId picture = textures.add(stripes(20), "stripes");
  const TextureId font = textures.add(Image{1, 1, {255}, PixelFormat::Coverage}, "font");
  PixelSizedCopies copies(textures);
  const PixelSizedCopies::LabelLook look{"8 x 8", 1, 30, 30};
  auto label = [] { return Image{2, 1, {0, 200}, PixelFormat::Coverage}; };
  // A copy as wide as the shared picture, in rows: enough of them outgrow its first height.
  const int wide = PixelSizedCopies::kSharedWidth;
  auto frame = [&](int tallRows) {
    copies.startFrame();
    std::vector<std::optional<PixelSizedCopies::Copy>> got{copies.copyOf(picture, 30, 10),
                                                           copies.labelPicture(font, look, 2, 1, label)};
    for (int i = 0; i < tallRows; ++i) got.push_back(copies.copyOf(picture, wide, 100 + i));
    return got;
  };
  frame(0);
  std::vector<std::optional<PixelSizedCopies::Copy>> got = frame(0);
  ASSERT_TRUE(got[0] && got[1]);
  EXPECT_EQ(got[0]->texture, got[1]->texture);
  EXPECT_EQ(texelsOf(textures, *got[0]), resampled(stripes(20), 30, 10).pixels);
  EXPECT_EQ(texelsOf(textures, *got[1]), (std::vector<uint8_t>{255, 255, 255, 0, 255, 255, 255, 200}));
  const int firstHeight = copies.sharedHeight();

  frame(4);
  got = frame(4);  // more rows than there are: some wait for the picture to grow
  EXPECT_FALSE(got.back());
  got = frame(4);
  for (const auto& copy : got) ASSERT_TRUE(copy);
  EXPECT_GT(copies.sharedHeight(), firstHeight);
  EXPECT_LE(copies.sharedHeight(), PixelSizedCopies::kMostSharedHeight);
  EXPECT_EQ(texelsOf(textures, *got[0]), resampled(stripes(20), 30, 10).pixels);
  EXPECT_EQ(texelsOf(textures, *got[1]), (std::vector<uint8_t>{255, 255, 255, 0, 255, 255, 255, 200}));
  // Wider or higher than the shared picture may ever be: drawn from the picture itself.
  copies.startFrame();
  EXPECT_FALSE(copies.copyOf(picture, wide + 1, 10));
  copies.startFrame();
  EXPECT_FALSE(copies.copyOf(picture, wide + 1, 10));
}

// A screen wanting more copies than the shared picture holds keeps those it has, instead of
// packing it anew (and a backend uploading it again) every frame; what was not drawn lately
// makes room.
TEST(PixelSizedCopies, AScreenWantingMoreThanFitsKeepsItsCopies) {
  TextureStore textures;
  const TextureId picture = textures.add(stripes(20), "stripes");
  PixelSizedCopies copies(textures);
  const int wide = PixelSizedCopies::kSharedWidth, third = PixelSizedCopies::kMostSharedHeight / 3 + 1;
  auto frame = [&](std::vector<int> heights) {
    copies.startFrame();
    std::vector<bool> copied;
    for (int height : heights) copied.push_back(copies.copyOf(picture, wide, height).has_value());
    return copied;
  };
  for (int i = 0; i < 6; ++i) frame({third, third + 1, third + 2});
  EXPECT_EQ(frame({third, third + 1, third + 2}), (std::vector<bool>{true, true, false}));
  const TextureId shared = copies.copyOf(picture, wide, third)->texture;
  const uint32_t version = textures.version(shared);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame({third, third + 1, third + 2}), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(textures.version(shared), version);
  // The first two gone from the screen: the third gets its room.
  for (int i = 0; i < 3; ++i) frame({third + 2});
  EXPECT_EQ(frame({third + 2}), (std::vector<bool>{true}));
}

// Screens coming and going, with labels changing: every copy handed out in a frame lies inside
// the shared picture, apart from the others of that frame, and holds its own texels.
TEST(PixelSizedCopies, CopiesStayApartAndWholeAsScreensComeAndGo) {
  TextureStore textures;
  std::vector<TextureId> pictures;
  for (int side : {20, 33, 50}) pictures.push_back(textures.add(stripes(side), "stripes"));
  const TextureId font = textures.add(Image{1, 1, {255}, PixelFormat::Coverage}, "font");
  PixelSizedCopies copies(textures);
  uint32_t seed = 7;
  auto random = [&](int below) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % uint32_t(below));
  };
  struct Asked {
    int picture, width, height;  // picture -1: a label of `width` x `height` showing `text`
    std::string text;
    std::vector<uint8_t> expected = {};  // a picture's copy
  };
  std::vector<Asked> screen;
  for (int frame = 0; frame < 400; ++frame) {
    if (frame % 50 == 0) {  // a new screen: another set of still pictures and labels
      screen.clear();
      for (int i = 0; i < 12; ++i) {
        Asked asked{random(3), 10 + random(600), 10 + random(300), ""};
        asked.expected = resampled(textures.image(pictures[size_t(asked.picture)]), asked.width, asked.height).pixels;
        screen.push_back(std::move(asked));
      }
      for (int i = 0; i < 6; ++i) screen.push_back({-1, 5 + random(200), 5 + random(60), "label"});
    }
    if (frame % 7 == 0) screen.back().text = std::to_string(frame);  // a score that changes
    copies.startFrame();
    struct Box { int left, top, width, height; };
    std::vector<Box> handedOut;
    for (const Asked& asked : screen) {
      const Image label{asked.width, asked.height,
                        std::vector<uint8_t>(size_t(asked.width) * size_t(asked.height), uint8_t(asked.text.size() * 20)),
                        PixelFormat::Coverage};
      const std::optional<PixelSizedCopies::Copy> copy =
          asked.picture >= 0 ? copies.copyOf(pictures[size_t(asked.picture)], asked.width, asked.height)
                             : copies.labelPicture(font, {asked.text, 0, float(asked.height), float(asked.height)},
                                                   asked.width, asked.height, [&] { return label; });
      if (!copy) continue;
      const Image& shared = textures.image(copy->texture);
      const Box box{int(std::lround(copy->uvMin.x * float(shared.width))), int(std::lround(copy->uvMin.y * float(shared.height))),
                    int(std::lround((copy->uvMax.x - copy->uvMin.x) * float(shared.width))),
                    int(std::lround((copy->uvMax.y - copy->uvMin.y) * float(shared.height)))};
      ASSERT_EQ(box.width, asked.width);
      ASSERT_EQ(box.height, asked.height);
      ASSERT_TRUE(box.left >= 0 && box.top >= 0 && box.left + box.width <= shared.width && box.top + box.height <= shared.height);
      for (const Box& other : handedOut) {
        const bool apart = box.left + box.width <= other.left || other.left + other.width <= box.left ||
                           box.top + box.height <= other.top || other.top + other.height <= box.top;
        ASSERT_TRUE(apart) << "frame " << frame;
      }
      handedOut.push_back(box);
      const std::vector<uint8_t> expected =
          asked.picture >= 0 ? asked.expected
                             : [&] {
                                 std::vector<uint8_t> white(size_t(asked.width) * size_t(asked.height) * 4, 255);
                                 for (size_t i = 3; i < white.size(); i += 4) white[i] = label.pixels[0];
                                 return white;
                               }();
      ASSERT_EQ(texelsOf(textures, *copy), expected) << "frame " << frame;
    }
  }
}

// A backend uploads only the parts changed since it last looked, unless it must upload it all.
TEST(TextureStoreParts, ChangedPartsAreListedSinceAVersionUntilTheWholeChanges) {
  TextureStore textures;
  const TextureId id = textures.add(stripes(20), "shared");
  const uint32_t added = textures.version(id);
  textures.changePart(id, 1, 2, 3, 4);
  textures.changePart(id, 5, 6, 7, 8);
  auto since = [&](uint32_t version) -> std::optional<std::vector<int>> {
    const auto parts = textures.partsChangedSince(id, version);
    if (!parts) return std::nullopt;
    std::vector<int> xs;
    for (const TextureStore::Part& part : *parts) xs.push_back(part.x);
    return xs;
  };
  EXPECT_EQ(since(added), (std::vector<int>{1, 5}));
  EXPECT_EQ(since(added + 1), (std::vector<int>{5}));
  EXPECT_EQ(since(added + 2), (std::vector<int>{}));
  EXPECT_EQ(since(added - 1), std::nullopt);  // from before the picture was as it is
  textures.change(id);                        // the whole of it: parts no longer tell
  EXPECT_EQ(since(added + 2), std::nullopt);
  EXPECT_EQ(since(textures.version(id)), (std::vector<int>{}));
  const uint32_t whole = textures.version(id);
  for (int i = 0; i < 100; ++i) textures.changePart(id, i, 0, 1, 1);
  EXPECT_EQ(since(whole), std::nullopt);  // too far behind: the parts kept do not reach back
  EXPECT_EQ(since(textures.version(id) - 2), (std::vector<int>{98, 99}));
  textures.change(id) = stripes(10);
  EXPECT_EQ(since(textures.version(id) - 1), std::nullopt);
}

TEST(PixelSizedCopies, CopiesNotDrawnForASecondAreDroppedAndTheSharedPictureWithThem) {
  TextureStore textures;
  const TextureId picture = textures.add(stripes(20), "stripes");
  PixelSizedCopies copies(textures);
  auto frame = [&](int width) {
    copies.startFrame();
    return copies.copyOf(picture, width, 10);
  };
  frame(30);
  const std::optional<PixelSizedCopies::Copy> copy = frame(30);
  ASSERT_TRUE(copy);
  for (uint64_t i = 0; i < PixelSizedCopies::kFramesKept; ++i) copies.startFrame();
  EXPECT_GT(copies.sharedHeight(), 0);  // kept a while, unseen
  copies.startFrame();
  EXPECT_EQ(copies.sharedHeight(), 0);
  EXPECT_EQ(textures.image(copy->texture).width, 0);  // emptied: the backend lets go of it
  frame(40);
  const std::optional<PixelSizedCopies::Copy> again = frame(40);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->texture, copy->texture);  // the same entry of the store, made anew
  EXPECT_EQ(textures.size(), 3u);            // white, the picture, the shared picture
}

// The shared picture is as wide as the screen (a power of two, a copy being no wider than what
// it shows upright), and however many copies a screen asks for, never higher than its most.
TEST(PixelSizedCopies, TheSharedPictureFollowsTheScreenUpToItsMost) {
  struct Case {
    Vec2 screen;
    int width;
  };
  for (const Case& c : {Case{{40, 70}, 64}, Case{{270, 480}, 512}, Case{{540, 960}, 1024}, Case{{1080, 1920}, 2048},
                        Case{{1440, 2560}, PixelSizedCopies::kSharedWidth}}) {
    SCOPED_TRACE(c.width);
    TextureStore textures;
    const TextureId picture = textures.add(stripes(20), "stripes");
    PixelSizedCopies copies(textures);
    int made = 0;
    for (int frame = 0; frame < 8; ++frame) {
      copies.startFrame(c.screen);
      // Far more copies than fit: a screen of rows a third of it wide.
      for (int i = 0; i < 60; ++i)
        if (const auto copy = copies.copyOf(picture, int(c.screen.x) / 3, std::min(90, int(c.screen.y)) + i)) {
          ++made;
          EXPECT_EQ(textures.image(copy->texture).width, c.width);
        }
      EXPECT_LE(copies.sharedHeight(), PixelSizedCopies::kMostSharedHeight);
    }
    EXPECT_GT(made, 0);
  }
}

}  // namespace
