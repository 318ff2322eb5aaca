// The fingers on a touch screen as the game hears them: every finger counts towards the touch
// count, and the first one down drives the pointer until it lifts (extra fingers only count).
// Each platform hands it the fingers by the ids its system gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class Fingers {
 public:
  using Id = int64_t;

  // `screen`: where the finger is, in pixels from the bottom left.
  void down(RawInput& input, Id finger, Vec2 screen);
  void move(RawInput& input, Id finger, Vec2 screen);
  void up(RawInput& input, Id finger, Vec2 screen);
  // Forgets every finger (the engine lets go of what they held when the window loses focus).
  void forget();
  // Whether a finger drives the pointer now (a mouse then leaves the pointer alone).
  bool drivePointer() const { return pointer_.has_value(); }

 private:
  std::vector<Id> down_;
  std::optional<Id> pointer_;
};

}  // namespace engine
