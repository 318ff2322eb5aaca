// Fingers on a touch screen: all of them count, the first one down drives the pointer.
#include <gtest/gtest.h>

#include "engine/input/fingers.h"

namespace {

using namespace engine;

TEST(Fingers, TheFirstFingerDownDrivesThePointerAndEveryFingerCounts) {
  RawInput input;
  Fingers fingers;
  fingers.down(input, 7, {10, 20});
  fingers.down(input, 7, {50, 50});  // the same finger again: nothing new
  fingers.down(input, 3, {90, 90});  // a second finger only counts
  EXPECT_EQ(input.touchCount, 2);
  EXPECT_TRUE(input.buttonHeld);
  EXPECT_EQ(input.pointerScreen, (Vec2{10, 20}));
  EXPECT_TRUE(fingers.drivePointer());

  fingers.move(input, 3, {95, 95});
  fingers.move(input, 7, {12, 22});
  EXPECT_EQ(input.pointerScreen, (Vec2{12, 22}));

  fingers.up(input, 3, {95, 95});  // the other finger lifts: the press goes on
  EXPECT_EQ(input.touchCount, 1);
  EXPECT_TRUE(input.buttonHeld);
  fingers.up(input, 7, {14, 24});
  EXPECT_EQ(input.touchCount, 0);
  EXPECT_FALSE(input.buttonHeld);
  EXPECT_TRUE(input.releasedSinceLastFrame);
  EXPECT_EQ(input.pointerScreen, (Vec2{14, 24}));
  EXPECT_FALSE(fingers.drivePointer());

  fingers.down(input, 5, {1, 1});
  fingers.forget();  // focus went: the next finger down presses afresh
  fingers.down(input, 6, {2, 2});
  EXPECT_EQ(input.touchCount, 1);
  EXPECT_EQ(input.pointerScreen, (Vec2{2, 2}));
}

}  // namespace
