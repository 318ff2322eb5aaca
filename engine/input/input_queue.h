// Input and the system's notifications kept in the order they came, for a platform whose input
// arrives between frames from outside the machine's own events (the automation protocol's
// commands): its pumpEvents hands them to the engine in one go, so that each takes effect at
// the next frame, as a window's events do.
#pragma once

#include <vector>

#include "engine/input/input.h"

namespace engine {

class Engine;

class InputQueue {
 public:
  // `screen`: pixels from the bottom left.
  void movePointer(Vec2 screen);
  // The primary button goes down (one touch on the screen) or up (none), where the pointer is.
  void pressButton();
  void releaseButton();
  void setTouches(int count);
  void keyEvent(Key key, bool down);
  void notifyPause(bool paused);
  void notifyFocus(bool focused);

  // Hands everything queued to the engine, in the order it came, and empties the queue.
  void deliverTo(Engine& engine);

 private:
  struct Event {
    enum Kind { MovePointer, PressButton, ReleaseButton, SetTouches, KeyChange, Pause, Focus } kind;
    Vec2 screen{};
    int touches = 0;
    Key key = Key::Escape;
    bool on = false;  // key down, paused, focused
  };
  std::vector<Event> events_;
};

}  // namespace engine
