/*
 * Turns finger events into one pointer: the fingers in down_ set the touch count, while only the
 * finger stored in pointer_ presses, moves or releases it.
 */
#include "engine/input/fingers.h"

#include <algorithm>

namespace engine {

void Fingers::down(RawInput& input, Id finger, Vec2 screen) {
  if (std::find(down_.begin(), down_.end(), finger) != down_.end()) return;
  down_.push_back(finger);
  input.touchCount = static_cast<int>(down_.size());
  // Once the pointer's finger lifts, fingers still down do not take over; the pointer waits for a
  // new one.
  if (pointer_) return;
  pointer_ = finger;
  input.pointerScreen = screen;
  input.press();
}

void Fingers::move(RawInput& input, Id finger, Vec2 screen) {
  if (pointer_ == finger) input.pointerScreen = screen;
}

void Fingers::up(RawInput& input, Id finger, Vec2 screen) {
  auto it = std::find(down_.begin(), down_.end(), finger);
  if (it == down_.end()) return;
  down_.erase(it);
  input.touchCount = static_cast<int>(down_.size());
  if (pointer_ != finger) return;
  pointer_.reset();
  input.pointerScreen = screen;
  input.release();
}

void Fingers::forget() {
  down_.clear();
  pointer_.reset();
}

}  // namespace engine
