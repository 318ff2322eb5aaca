// Components: the behaviour attached to a scene object.
//
// Lifecycle, as the engine calls it (see engine/engine.h for the frame order):
//   awake()   the creation call, at once when the object is created (for a scene or template:
//             after all its objects exist and their scene-set fields are filled)
//   start()   once, in the start phase of the first frame at which the component is enabled
//             and its object shown, in creation order; objects made during a frame start on
//             the next one
//   update()  every frame while enabled, started and shown, in creation order
//   pointer handlers, on the object whose hit area the pointer acts on
//   onApplicationPause / onApplicationFocus, the system's notifications
//   onScreenSizeChanged(size), after the screen took a new size (a browser's window resized,
//             a phone turned); the engine's screen size is the new one by then
//   onDestroy(), when the object is destroyed at the end of its frame or with its scene
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/core/sequence.h"

namespace engine {

struct PointerEvent {
  Vec2 world;  // the pointer in world units of the main camera
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  World& world() const { return object_->world(); }
  Engine& engine() const { return object_->engine(); }

  bool enabled() const { return enabled_; }
  // A disabled component takes no start, update or pointer calls until enabled again.
  void setEnabled(bool enabled);
  bool started() const { return started_; }
  uint64_t creationOrder() const { return creationOrder_; }

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onScreenSizeChanged(Vec2 /*size*/) {}
  virtual void onDestroy() {}

  // Starts a timed sequence owned by this component: it runs at once up to its first wait
  // and ends, at the latest, with this component's object.
  void startSequence(Task task);
  // Ends every sequence this component started.
  void stopAllSequences();

 private:
  friend class GameObject;
  friend class World;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool pendingStart_ = false;
  bool updates_ = false;             // it has an update() of its own
  const void* typeTag_ = nullptr;    // GameObject::typeTag of its exact type
  uint64_t creationOrder_ = 0;
};

template <class T>
Ref<T>::Ref(T* component)
    : object_(component ? component->gameObject().ref() : ObjectRef()), component_(component) {}

}  // namespace engine
