/*
 * Plays presses through the raw input, with one frame between down and up so that the engine sees
 * the press before the release.
 */
#include "support/presses.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace testing_support {

void pressAndRelease(engine::Engine& engine, const std::string& name, int framesAfter) {
  engine::GameObject* object = engine.world().find(name);
  // A failed ASSERT only leaves this function; the calling test goes on unless it checks for the
  // failure.
  ASSERT_NE(object, nullptr) << name;
  engine.rawInput().pointerScreen = engine.mainCamera()->worldToScreen(object->position().xy());
  engine.rawInput().press();
  stepFrames(engine, 1);
  engine.rawInput().release();
  stepFrames(engine, framesAfter);
}

void pressBackKey(engine::Engine& engine, int framesAfter) {
  engine.rawInput().keyEvent(engine::Key::Escape, true);
  stepFrames(engine, 1);
  engine.rawInput().keyEvent(engine::Key::Escape, false);
  stepFrames(engine, framesAfter);
}

}  // namespace testing_support
