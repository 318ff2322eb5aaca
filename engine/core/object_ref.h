// Checked references to objects and components.
//
// A reference is a slot index plus a generation. It reads as null once its object has been
// destroyed (at the end of the frame in which it was marked), so game code may keep references
// across frames and test them for null; nothing dangles.
#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

class World;
class GameObject;
class Component;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never issued: an all-zero id is null
  friend bool operator==(ObjectId, ObjectId) = default;
};

// The live object behind an id, or nullptr once destroyed. Defined in world.cpp.
GameObject* resolveObject(const World* world, ObjectId id);

// A reference to an object; null once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(World* world, ObjectId id) : world_(world), id_(id) {}
  ObjectRef(GameObject* object);  // NOLINT: an object converts to its reference
  ObjectRef(GameObject& object) : ObjectRef(&object) {}  // NOLINT

  GameObject* get() const { return world_ ? resolveObject(world_, id_) : nullptr; }
  // Reaching through a reference asserts that its object is there (test it for null first).
  GameObject* operator->() const {
    GameObject* object = get();
    assert(object && "an object reference used after its object was destroyed");
    return object;
  }
  GameObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
    return a.get() == b.get();
  }

 private:
  World* world_ = nullptr;
  ObjectId id_;
};

// A reference to a component of type T; null once its object is destroyed. Components live
// exactly as long as their object, so the object's id guards the pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT: a component converts to its reference

  T* get() const { return object_ ? component_ : nullptr; }
  T* operator->() const {
    T* component = get();
    assert(component && "a component reference used after its object was destroyed");
    return component;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectRef object() const { return object_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace engine
