// The draw list: what it leaves out as unseen, and what it counts as a renderer's work.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace {

using namespace engine;

constexpr Vec2 kScreen{100, 200};
constexpr Color kOpaque{0.2f, 0.3f, 0.4f, 1};
constexpr Color kSeeThrough{0.2f, 0.3f, 0.4f, 0.9f};
constexpr TextureId kWhite = 0, kPicture = 3;

void rect(DrawList& list, Vec2 min, Vec2 max, TextureId texture = kWhite, Color color = kOpaque) {
  const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  list.addQuad(texture, corners, {0, 0}, {1, 1}, color);
}

// The lower left corner of every quad left, in order.
std::vector<Vec2> corners(const DrawList& list) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < list.vertices.size(); i += 4) out.push_back(list.vertices[i].position);
  return out;
}

TEST(DropHidden, LeavesOutWhatALaterOpaqueRectangleCoversAndWhatIsOffTheScreen) {
  DrawList list;
  rect(list, {10, 10}, {20, 20}, kPicture);    // under the panel: gone
  rect(list, {5, 5}, {60, 60}, kPicture);      // sticks out of the panel: kept
  rect(list, {-50, 150}, {-1, 160});           // off the screen: gone
  rect(list, {30, -40}, {40, 30});             // its part on the screen is under the panel: gone
  rect(list, {0, 0}, {50, 50});                // the opaque panel
  rect(list, {20, 20}, {30, 30}, kPicture);    // on the panel: kept
  rect(list, {60, 60}, {70, 70}, kWhite, kSeeThrough);
  rect(list, {61, 61}, {69, 69}, kPicture);    // over a see-through rectangle: both kept
  list.dropHidden(kScreen);
  EXPECT_EQ(corners(list), (std::vector<Vec2>{{5, 5}, {0, 0}, {20, 20}, {60, 60}, {61, 61}}));
  ASSERT_EQ(list.commands.size(), 5u);  // the textures change at every quad left
  EXPECT_EQ(list.commands[2].texture, kPicture);
  EXPECT_EQ(list.commands[2].firstIndex, 12u);
  EXPECT_EQ(list.vertices[8].uv.y, 1);  // uv corners come through as they were
  EXPECT_EQ(list.vertices[10].uv.y, 0);
}

TEST(DropHidden, ACoverMustBeOpaqueUntexturedAndUpright) {
  struct Case {
    const char* what;
    TextureId texture;
    Color color;
    float lean;  // pixels the cover's top edge leans over
    bool hides;
  };
  for (const Case& c : {Case{"opaque white rectangle", kWhite, kOpaque, 0, true},
                        Case{"a picture (its edges may be clear)", kPicture, kOpaque, 0, false},
                        Case{"see-through colour", kWhite, kSeeThrough, 0, false},
                        Case{"turned", kWhite, kOpaque, 5, false}}) {
    DrawList list;
    rect(list, {20, 20}, {30, 30}, kPicture);
    const Vec2 cover[4] = {{10, 10}, {40, 10}, {40 + c.lean, 40}, {10 + c.lean, 40}};
    list.addQuad(c.texture, cover, {0, 0}, {1, 1}, c.color);
    list.dropHidden(kScreen);
    EXPECT_EQ(list.vertices.size() == 4, c.hides) << c.what;
  }
}

TEST(DropHidden, AnOpaqueRectangleOverTheWholeScreenBecomesTheClearColour) {
  DrawList list;
  rect(list, {10, 10}, {20, 20}, kPicture);
  rect(list, {-5, -5}, {105, 205}, kWhite, kOpaque);
  rect(list, {30, 30}, {40, 40}, kWhite, kSeeThrough);
  list.dropHidden(kScreen);
  EXPECT_EQ(corners(list), (std::vector<Vec2>{{30, 30}}));
  EXPECT_EQ(list.clearColor.r, kOpaque.r);
  EXPECT_EQ(list.clearColor.b, kOpaque.b);
}

TEST(DropHidden, ASeeThroughShadeUnderAnOpaquePanelIsDrawnOnlyAroundIt) {
  DrawList list;
  rect(list, {0, 0}, {100, 200}, kWhite, kSeeThrough);  // the shade over the whole screen
  rect(list, {5, 5}, {10, 10});                          // too small to be worth a cut
  rect(list, {20, 50}, {80, 150});                       // the panel
  list.dropHidden(kScreen);
  EXPECT_EQ(corners(list), (std::vector<Vec2>{{0, 0}, {0, 150}, {0, 50}, {80, 50}, {5, 5}, {20, 50}}));
  EXPECT_EQ(list.vertices[2].position, (Vec2{100, 50}));   // below the panel
  EXPECT_EQ(list.vertices[10].position, (Vec2{20, 150}));  // left of it
  EXPECT_EQ(list.vertices[0].color, kSeeThrough);
  EXPECT_EQ(list.commands.size(), 1u);
  EXPECT_NEAR(measure(list, kScreen).coveredPixels, 100 * 200 + 25, 1e-3);
}

TEST(Measure, CountsQuadsAndThePixelsTheyCoverOnTheScreen) {
  DrawList list;
  rect(list, {10, 10}, {20, 30});     // 200 pixels
  rect(list, {90, 190}, {110, 210});  // a quarter on the screen: 100
  rect(list, {200, 0}, {210, 10});    // off the screen: 0
  const Vec2 diamond[4] = {{50, 40}, {60, 50}, {50, 60}, {40, 50}};  // 200, turned
  list.addQuad(kWhite, diamond, {0, 0}, {1, 1}, kOpaque);
  DrawStats stats = measure(list, kScreen);
  EXPECT_EQ(stats.quads, 4);
  EXPECT_NEAR(stats.coveredPixels, 500, 1e-3);
}

}  // namespace
