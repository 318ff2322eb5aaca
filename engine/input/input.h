// Pointer, touches and the keys the game reads (the arrows; Escape, the desktop's and the web's
// stand-in for a phone's back key; Enter, Space, Tab with Shift, and 1 to 3 for playing and
// choosing by keyboard), sampled once per frame.
//
// The backend writes RawInput as events arrive between frames; the engine samples it at the
// start of each frame into what the game reads for the whole frame. A press and release that
// both arrive between two frames still count: the button went down and up in that frame.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Escape, Enter, Space, Tab, Shift, Digit1, Digit2, Digit3 };
inline constexpr int kKeyCount = 12;

// Written by the backend between frames.
struct RawInput {
  Vec2 pointerScreen;  // pixels, origin at the bottom left
  bool buttonHeld = false;
  bool pressedSinceLastFrame = false;
  bool releasedSinceLastFrame = false;
  int touchCount = 0;
  std::array<bool, kKeyCount> keyHeld{};
  std::array<bool, kKeyCount> keyPressed{};
  std::array<bool, kKeyCount> keyReleased{};

  void press() { buttonHeld = true, pressedSinceLastFrame = true; }
  void release() { buttonHeld = false, releasedSinceLastFrame = true; }
  // Lets go of everything held: the window lost focus, and the releases would never arrive.
  void releaseAll() {
    if (buttonHeld) release();
    touchCount = 0;
    for (int k = 0; k < kKeyCount; ++k) keyEvent(static_cast<Key>(k), false);
  }
  void keyEvent(Key key, bool down) {
    auto i = static_cast<size_t>(key);
    if (down && !keyHeld[i]) keyPressed[i] = true;
    if (!down && keyHeld[i]) keyReleased[i] = true;
    keyHeld[i] = down;
  }
};

// What the game reads during a frame.
class Input {
 public:
  // Takes this frame's state from the raw input and clears its one-frame events.
  void sample(RawInput& raw);

  Vec2 pointerScreen() const { return pointer_; }
  bool button() const { return held_; }
  bool buttonDown() const { return down_; }
  bool buttonUp() const { return up_; }
  int touchCount() const { return touches_; }
  bool key(Key k) const { return keyHeld_[static_cast<size_t>(k)]; }
  bool keyDown(Key k) const { return keyDown_[static_cast<size_t>(k)]; }
  bool keyUp(Key k) const { return keyUp_[static_cast<size_t>(k)]; }

 private:
  Vec2 pointer_;
  bool held_ = false, down_ = false, up_ = false;
  int touches_ = 0;
  std::array<bool, kKeyCount> keyHeld_{}, keyDown_{}, keyUp_{};
};

}  // namespace engine
