// Transforms and the rounding of positions to cells.
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

using namespace engine;

TEST(Rounding, HalvesGoToTheEvenInteger) {
  struct Case {
    float value;
    int cell;
  };
  for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{0.5f, 0},
                 Case{1.5f, 2}, Case{0.49999997f, 0}, Case{2.5000002f, 3}, Case{-2.4f, -2},
                 Case{-2.6f, -3}, Case{7.0f, 7}, Case{11.5f, 12}})
    EXPECT_EQ(roundToInt(c.value), c.cell) << c.value;
}

TEST(Transforms, QuarterTurnsAreExact) {
  auto engine = testing_support::makeEngine();
  GameObject& piece = engine->world().createObject("piece");
  GameObject& mino = engine->world().createObject("mino", &piece);
  piece.setPosition({3, 4, 0});
  mino.setLocalPosition({1.5f, 0.5f, 0});
  const Vec2 expected[4] = {{4.5f, 4.5f}, {2.5f, 5.5f}, {1.5f, 3.5f}, {3.5f, 2.5f}};
  for (int turn = 0; turn < 12; ++turn) {
    piece.setLocalRotation(float(turn * 90));
    Vec3 p = mino.position();
    EXPECT_EQ(p.x, expected[turn % 4].x) << turn;  // exactly, not nearly
    EXPECT_EQ(p.y, expected[turn % 4].y) << turn;
  }
  piece.setLocalRotation(-90);
  EXPECT_EQ(mino.position().xy(), expected[3]);
  EXPECT_EQ(piece.rotation(), 270.0f);
}

TEST(Transforms, ParentsScaleTurnAndOffsetTheirChildren) {
  auto engine = testing_support::makeEngine();
  GameObject& tray = engine->world().createObject("tray");
  tray.setPosition({10, 0, -1});
  tray.setLocalScale({0.5f, 0.5f, 1});
  GameObject& piece = engine->world().createObject("piece", &tray);
  piece.setLocalPosition({2, 2, -2});
  piece.setLocalRotation(90);
  EXPECT_EQ(piece.position(), (Vec3{11, 1, -3}));
  EXPECT_EQ(piece.lossyScale(), (Vec2{0.5f, 0.5f}));
  piece.setPosition({12, 2, -5});
  EXPECT_EQ(piece.localPosition(), (Vec3{4, 4, -4}));
  // Re-parenting keeps the world values.
  piece.setParent(nullptr);
  EXPECT_EQ(piece.position(), (Vec3{12, 2, -5}));
  EXPECT_EQ(piece.localScale().x, 0.5f);
  EXPECT_EQ(piece.rotation(), 90.0f);
  EXPECT_EQ(tray.childCount(), 0u);
}

TEST(Camera, ScreenAndWorldConvertBothWays) {
  auto engine = testing_support::makeEngine();
  engine->setScreenSize({1080, 1920});
  GameObject& object = engine->world().createObject("camera");
  object.setPosition({4.5f, 7, -10});
  Camera& camera = object.addComponent<Camera>();
  camera.orthographicSize = 16;  // 32 units high, 60 pixels a unit
  EXPECT_EQ(camera.screenToWorld({540, 960}), (Vec2{4.5f, 7}));
  EXPECT_EQ(camera.screenToWorld({0, 0}), (Vec2{4.5f - 9, 7 - 16}));
  EXPECT_EQ(camera.worldToScreen({4.5f + 1, 7 + 2}), (Vec2{600, 1080}));
}

}  // namespace
