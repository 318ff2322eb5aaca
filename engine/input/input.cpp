/*
 * Copies the raw input into the frame's state, then clears its one-frame flags.
 */
#include "engine/input/input.h"

namespace engine {

void Input::sample(RawInput& raw) {
  pointer_ = raw.pointerScreen;
  // held_ still has the last sample's value here, so a change in buttonHeld counts even without a
  // flag.
  down_ = raw.pressedSinceLastFrame || (raw.buttonHeld && !held_);
  up_ = raw.releasedSinceLastFrame || (!raw.buttonHeld && held_);
  held_ = raw.buttonHeld;
  touches_ = raw.touchCount;
  for (size_t i = 0; i < kKeyCount; ++i) {
    keyDown_[i] = raw.keyPressed[i];
    keyUp_[i] = raw.keyReleased[i];
    keyHeld_[i] = raw.keyHeld[i];
  }
  raw.pressedSinceLastFrame = raw.releasedSinceLastFrame = false;
  raw.keyPressed = {};
  raw.keyReleased = {};
}

}  // namespace engine
