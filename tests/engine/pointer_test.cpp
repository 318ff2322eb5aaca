// Hit areas, picking and the pointer events they receive.
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/hit_area.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using testing_support::stepFrames;

// Each callback adds the object's name and a word to one log shared by all the listeners of a
// test, so a single comparison checks the order of events between objects as well as within one.
// The words are not the callbacks' names: up is logged as "release" and exit as "leave".
struct Listener : Component {
  // Not owned, and used unchecked by every callback: button() sets it as soon as the component is
  // added, before a frame can deliver an event.
  std::vector<std::string>* log;
  void onPointerDown(const PointerEvent&) override { log->push_back(gameObject().name() + " press"); }
  void onPointerDrag(const PointerEvent&) override { log->push_back(gameObject().name() + " drag"); }
  void onPointerUp(const PointerEvent&) override { log->push_back(gameObject().name() + " release"); }
  void onPointerClick(const PointerEvent&) override { log->push_back(gameObject().name() + " click"); }
  void onPointerEnter(const PointerEvent&) override { log->push_back(gameObject().name() + " enter"); }
  void onPointerExit(const PointerEvent&) override { log->push_back(gameObject().name() + " leave"); }
};

struct Pointer : ::testing::Test {
  std::unique_ptr<Engine> engine = testing_support::makeEngine();
  Camera* camera = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    camera = &engine->world().createObject("camera").addComponent<Camera>();
    camera->orthographicSize = 10;
  }
  // The area is centred on the object: the default size of 2 x 2 at x = -4 covers x from -5 to -3.
  // Object and listener share the fixture's log.
  GameObject& button(const std::string& name, Vec3 position, Vec2 size = {2, 2}) {
    GameObject& o = engine->world().createObject(name);
    o.setPosition(position);
    o.addComponent<HitArea>().size = size;
    o.addComponent<Listener>().log = &log;
    return o;
  }
  // Only the raw position changes here; listeners hear of it when the next frame is stepped.
  void at(Vec2 world) { engine->rawInput().pointerScreen = camera->worldToScreen(world); }
};

// The smaller z is nearer the viewer. The cover at -3 wins over 0 and 5 though it was made neither
// first nor last; with it inactive, 0 wins over 5. The point (5, 5) lies within the cover alone,
// so it then hits nothing.
TEST_F(Pointer, PickingChoosesTheHitAreaNearestTheViewer) {
  button("far", {0, 0, 5});
  GameObject& cover = button("cover", {0, 0, -3}, {20, 20});
  button("middle", {0, 0, 0});
  EXPECT_EQ(&pickHitArea(engine->world(), {0.5f, 0.5f})->gameObject(), &cover);
  cover.setActive(false);
  EXPECT_EQ(pickHitArea(engine->world(), {0.5f, 0.5f})->gameObject().name(), "middle");
  EXPECT_EQ(pickHitArea(engine->world(), {5, 5}), nullptr);
}

// Picking keeps a list of the scene's hit areas; it must follow every area made and destroyed.
TEST_F(Pointer, PickingSeesHitAreasMadeAndDestroyedSinceTheLastPick) {
  GameObject& first = button("first", {0, 0, 0});
  EXPECT_EQ(&pickHitArea(engine->world(), {0, 0})->gameObject(), &first);
  GameObject& nearer = button("nearer", {0, 0, -1});
  EXPECT_EQ(&pickHitArea(engine->world(), {0, 0})->gameObject(), &nearer);
  engine->destroy(&nearer);
  // destroy() only marks the object; this carries the removal out without stepping a frame, so the
  // next pick meets a list that has lost an area.
  engine->world().destroyMarked();
  EXPECT_EQ(&pickHitArea(engine->world(), {0, 0})->gameObject(), &first);
  GameObject& later = engine->world().createObject("later");
  later.setPosition({0, 0, -2});
  later.addComponent<HitArea>().size = {2, 2};  // a hit area added to an object that had none
  EXPECT_EQ(&pickHitArea(engine->world(), {0, 0})->gameObject(), &later);
}

TEST_F(Pointer, HitAreasTurnAndScaleWithTheirObject) {
  GameObject& bar = button("bar", {0, 0, 0}, {6, 1});
  EXPECT_NE(pickHitArea(engine->world(), {2.5f, 0}), nullptr);
  // The bar reaches 3 along its length and 0.5 across. After a quarter turn the point 2.5 along x
  // is outside it and the point 2.5 along y is inside.
  bar.setLocalRotation(90);
  EXPECT_EQ(pickHitArea(engine->world(), {2.5f, 0}), nullptr);
  EXPECT_NE(pickHitArea(engine->world(), {0, 2.5f}), nullptr);
  // At half scale the bar reaches only 1.5 along y, so 2.5 now misses.
  bar.setLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(pickHitArea(engine->world(), {0, 2.5f}), nullptr);
}

TEST_F(Pointer, PressDragReleaseAndClickFollowThePressedObject) {
  button("a", {-4, 0, 0});
  button("b", {4, 0, 0});
  // The position is set before the button changes, and both reach the listeners in the one frame
  // stepped here.
  auto frame = [&](Vec2 where, int action) {  // action: 1 press, -1 release, 0 move
    at(where);
    if (action > 0) engine->rawInput().press();
    if (action < 0) engine->rawInput().release();
    stepFrames(*engine, 1);
  };
  frame({-4, 0}, 1);   // press on a
  frame({-4, 0.5f}, 0);  // drag on a
  // Leave and enter follow what is under the pointer, while the drag stays with the pressed
  // object: a is left, b is entered, and then a still gets the drag.
  frame({4, 0}, 0);    // drag off a, onto b
  frame({4, 0}, -1);   // release over b: a gets its release, nobody a click
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a press", "a drag", "a leave", "b enter",
                                           "a drag", "a release"}));
  log.clear();
  // The pointer has rested on b since the last frame, so no second enter is logged, and a press
  // and release without movement give no drag.
  frame({4, 0}, 1);
  frame({4, 0}, -1);
  EXPECT_EQ(log, (std::vector<std::string>{"b press", "b release", "b click"}));
  log.clear();
  // Pressed and released between two frames: still a full click.
  at({4, 0});
  // Both changes come before a single frame. Reading only the button's final state would show it
  // up, as before, and lose the tap.
  engine->rawInput().press();
  engine->rawInput().release();
  stepFrames(*engine, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b press", "b release", "b click"}));
}

// A release and the next press between two frames (a quick second tap): the first press ends
// before the second begins, and the second, still held, goes on.
TEST_F(Pointer, AReleaseAndANewPressInOneFrameEndTheFirstPressBeforeTheSecond) {
  button("a", {-4, 0, 0});
  button("b", {4, 0, 0});
  at({-4, 0});
  engine->rawInput().press();
  stepFrames(*engine, 1);
  at({4, 0});
  // The pointer is already over b when the first press ends, so a gets a release but no click. The
  // hover changes are logged before either button event.
  engine->rawInput().release();
  engine->rawInput().press();
  stepFrames(*engine, 1);
  // Moving with no further press shows that the second press is still held: b gets a drag.
  at({4, 0.5f});
  stepFrames(*engine, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a press", "a leave", "b enter", "a release",
                                           "b press", "b drag"}));
}

TEST_F(Pointer, DisabledListenersHearNothing) {
  GameObject& a = button("a", {0, 0, 0});
  // Only the listener is disabled. The hit area stays on and can still be picked, so the silence
  // comes from the delivery of events.
  a.getComponent<Listener>()->setEnabled(false);
  at({0, 0});
  engine->rawInput().press();
  stepFrames(*engine, 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(Pointer, ThePointerTheGameSeesIsAFinitePointOnTheScreen) {
  const Vec2 screen = engine->screenSize();
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vec2 reported, seen;
  };
  // Each axis is treated by itself. Finite values are clamped to 0 and the screen's size, both
  // included, so 3e38 becomes the height. A value that is not finite becomes 0 whatever its sign:
  // positive infinity does not go to the far edge, and a NaN in x leaves y at 40.
  const Case cases[] = {
      {{10, 20}, {10, 20}},
      {{-5, 3e38f}, {0, screen.y}},
      {{inf, -inf}, {0, 0}},
      {{nan, 40}, {0, 40}},
      {{screen.x + 1, -1}, {screen.x, 0}},
  };
  for (const Case& c : cases) {
    engine->rawInput().pointerScreen = c.reported;
    stepFrames(*engine, 1);
    EXPECT_EQ(engine->input().pointerScreen(), c.seen) << c.reported.x << ", " << c.reported.y;
  }
}

}  // namespace
