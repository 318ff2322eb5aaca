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

// World values are kept between reads; every change above an object must show in it at once.
TEST(Transforms, WorldValuesFollowEveryChangeAboveThem) {
  auto engine = testing_support::makeEngine();
  World& world = engine->world();
  GameObject& board = world.createObject("board");
  GameObject& piece = world.createObject("piece", &board);
  GameObject& mino = world.createObject("mino", &piece);
  piece.setLocalPosition({2, 0, -1});
  mino.setLocalPosition({1, 0, -1});
  EXPECT_EQ(mino.position(), (Vec3{3, 0, -2}));  // read once, so it is kept

  board.setLocalPosition({10, 5, 0});
  EXPECT_EQ(mino.position(), (Vec3{13, 5, -2}));
  board.setLocalRotation(90);
  EXPECT_EQ(mino.position(), (Vec3{10, 8, -2}));
  board.setLocalScale({2, 2, 1});
  EXPECT_EQ(mino.position(), (Vec3{10, 11, -2}));
  piece.setLocalRotation(-90);  // the middle of the chain: the mino follows, the board does not
  EXPECT_EQ(mino.position(), (Vec3{12, 9, -2}));
  EXPECT_EQ(board.position(), (Vec3{10, 5, 0}));

  // A world position set under a turned and scaled parent lands there, and the children move
  // with it.
  piece.setPosition({4, 3, -5});
  EXPECT_EQ(piece.position(), (Vec3{4, 3, -5}));
  EXPECT_EQ(piece.localPosition(), (Vec3{-1, 3, -5}));
  EXPECT_EQ(mino.position(), (Vec3{6, 3, -6}));
  piece.setRotation(90);
  EXPECT_EQ(piece.localRotation(), 0.0f);
  EXPECT_EQ(mino.position(), (Vec3{4, 5, -6}));

  // Moved to another parent, with or without keeping its world values.
  GameObject& tray = world.createObject("tray");
  tray.setLocalPosition({0, -10, 0});
  (void)tray.position();
  piece.setParent(&tray, false);
  EXPECT_EQ(piece.position(), (Vec3{-1, -7, -5}));
  EXPECT_EQ(mino.position(), (Vec3{0, -7, -6}));
  mino.setParent(&board);
  EXPECT_EQ(mino.position(), (Vec3{0, -7, -6}));
  board.setLocalPosition({0, 0, 0});
  EXPECT_EQ(mino.position(), (Vec3{-10, -12, -6}));
  tray.setLocalPosition({0, 0, 0});
  EXPECT_EQ(mino.position(), (Vec3{-10, -12, -6}));  // no longer below the tray
  EXPECT_EQ(piece.position(), (Vec3{-1, 3, -5}));
}

TEST(Transforms, ShownInTheHierarchyFollowsEveryChangeAboveIt) {
  auto engine = testing_support::makeEngine();
  World& world = engine->world();
  GameObject& menu = world.createObject("menu");
  GameObject& panel = world.createObject("panel", &menu);
  GameObject& button = world.createObject("button", &panel);
  EXPECT_TRUE(button.activeInHierarchy());
  menu.setActive(false);
  EXPECT_FALSE(button.activeInHierarchy());
  EXPECT_TRUE(button.activeSelf());
  GameObject& elsewhere = world.createObject("elsewhere");
  panel.setParent(&elsewhere);
  EXPECT_TRUE(button.activeInHierarchy());
  elsewhere.setActive(false);
  menu.setActive(true);
  EXPECT_FALSE(button.activeInHierarchy());
  panel.setParent(&menu);
  EXPECT_TRUE(button.activeInHierarchy());
  // A new object in the slot of a destroyed one starts from its own values.
  engine->destroy(&menu);
  world.destroyMarked();
  GameObject& fresh = world.createObject("fresh", &elsewhere);
  EXPECT_FALSE(fresh.activeInHierarchy());
  EXPECT_EQ(fresh.position(), (Vec3{0, 0, 0}));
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
