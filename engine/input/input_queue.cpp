/*
 * Each call between frames only appends an event; deliverTo later replays the events in order,
 * turning pointer, button, touch and key events into RawInput changes and passing pause and focus
 * to the engine.
 */
#include "engine/input/input_queue.h"

#include <utility>

#include "engine/engine.h"

namespace engine {

void InputQueue::movePointer(Vec2 screen) { events_.push_back({.kind = Event::MovePointer, .screen = screen}); }

void InputQueue::pressButton() { events_.push_back({.kind = Event::PressButton}); }

void InputQueue::releaseButton() { events_.push_back({.kind = Event::ReleaseButton}); }

void InputQueue::setTouches(int count) { events_.push_back({.kind = Event::SetTouches, .touches = count}); }

void InputQueue::keyEvent(Key key, bool down) {
  events_.push_back({.kind = Event::KeyChange, .key = key, .on = down});
}

void InputQueue::notifyPause(bool paused) { events_.push_back({.kind = Event::Pause, .on = paused}); }

void InputQueue::notifyFocus(bool focused) { events_.push_back({.kind = Event::Focus, .on = focused}); }

void InputQueue::deliverTo(Engine& engine) {
  RawInput& input = engine.rawInput();
  // The queue is swapped for an empty one before the loop, so an event queued while these are
  // delivered waits for the next call and cannot disturb the iteration.
  for (const Event& event : std::exchange(events_, {})) {
    switch (event.kind) {
      case Event::MovePointer: input.pointerScreen = event.screen; break;
      case Event::PressButton:
        input.press();
        // Press and release overwrite the touch count, so a SetTouches only outlasts them if
        // queued afterwards: 2 touches, then a press, leaves 1.
        input.touchCount = 1;
        break;
      case Event::ReleaseButton:
        input.release();
        input.touchCount = 0;
        break;
      case Event::SetTouches: input.touchCount = event.touches; break;
      case Event::KeyChange: input.keyEvent(event.key, event.on); break;
      case Event::Pause: engine.notifyPause(event.on); break;
      case Event::Focus: engine.notifyFocus(event.on); break;
    }
  }
}

}  // namespace engine
