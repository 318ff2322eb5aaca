// Scene objects: a name, shown/hidden, a transform, a parent with children in child order, and
// the components that give the object its behaviour.
//
// Transforms: local position, rotation about the axis out of the screen (degrees, counter-
// clockwise) and local scale, relative to the parent; world values are derived from them.
// The local-to-world transform is kept once worked out, and worked out again only after this
// object's own local values, its parent, or something above it changed (any change marks the
// object and everything below it stale), so reading a world value costs no trigonometry in a
// still hierarchy. Quarter turns are exact. Depth is z: a smaller z is nearer the viewer. The world z is the
// parent's world z plus the local z.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class Engine;

class GameObject {
 public:
  GameObject(World& world, ObjectId id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return world_; }
  Engine& engine() const;
  ObjectId id() const { return id_; }
  ObjectRef ref() { return ObjectRef(&world_, id_); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Shown/hidden. A hidden object and all its descendants take no start, update, pointer
  // events or drawing; their sequences keep their place but a hidden owner's do not resume.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // True once Destroy was called on this object or an ancestor (it still stands until the
  // end of the frame).
  bool markedForDestruction() const { return marked_; }

  // --- transform -------------------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markTransformStale();
  }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    markTransformStale();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markTransformStale();
  }

  // World position (x, y) and depth z.
  Vec3 position() const;
  void setPosition(Vec3 world);
  // World rotation in degrees: the sum of this and every ancestor's local rotation.
  float rotation() const;
  void setRotation(float worldDegrees);
  // The product of the scales from the root down (x and y).
  Vec2 lossyScale() const;
  // Local-to-world transform of the plane.
  Affine2 localToWorld() const { return worldTransform().plane; }
  Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }

  // --- hierarchy -------------------------------------------------------------------------
  GameObject* parent() const;
  // Moves the object under a new parent (nullptr: top level), appended as the last child.
  // With keepWorld the world position, rotation and scale stay as they were.
  void setParent(GameObject* parent, bool keepWorld = true);
  size_t childCount() const { return children_.size(); }
  // The i-th live child in child order.
  GameObject* child(size_t i) const;
  std::vector<GameObject*> children() const;
  // The first descendant along a path of names "a/b/c", or nullptr.
  GameObject* find(const std::string& path) const;

  // --- components ------------------------------------------------------------------------
  // Adds a component and makes its creation call at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    T& component = addComponentWithoutAwake<T>(std::forward<Args>(args)...);
    callAwake(component);
    return component;
  }
  // Adds a component without its creation call: the loader makes that call once every
  // object of the file exists and the component's fields are set.
  template <class T, class... Args>
  T& addComponentWithoutAwake(Args&&... args) {
    // Owned as a Component from the start: a std::unique_ptr<T> would be one more template made
    // for every component type in every file that registers or adds one.
    T* component = new T(std::forward<Args>(args)...);
    attach(std::unique_ptr<Component>(component), &typeTag<T>, hasItsOwnUpdate<T>);
    return *component;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      // Nothing derives from a final type: comparing the exact type is the same test, and a
      // good deal cheaper than a cast that fails (the board scans ask every cell for its own).
      if constexpr (std::is_final_v<T>) {
        // Component is complete only where this is used: the test is said through T.
        using Base = std::conditional_t<std::is_final_v<T>, Component, T>;
        if (static_cast<const Base&>(*c).typeTag_ == &typeTag<T>) return static_cast<T*>(c.get());
      } else if (auto* typed = dynamic_cast<T*>(c.get())) {
        return typed;
      }
    }
    return nullptr;
  }
  // This object's or its first descendant's (depth first, child order) component of type T.
  template <class T>
  T* getComponentInChildren() const {
    if (T* own = getComponent<T>()) return own;
    for (GameObject* c : children())
      if (T* found = c->getComponentInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  // Whether T (or a class between it and Component) gives update() a body: only those take the
  // update phase's call, so a scene's hundreds of cells and labels cost that phase nothing.
  template <class T>
  static constexpr bool hasItsOwnUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  // One address for each component type, kept by every component of it: telling two types
  // apart by it costs one comparison, where type_info compares their names when they differ.
  template <class T>
  static constexpr char typeTag = 0;
  void attach(std::unique_ptr<Component> component, const void* tag, bool updates);
  static void callAwake(Component& component);

  // What is derived from the chain of parents, kept until something in the chain changes.
  // Stale here means stale in every descendant too, so marking stops at a stale object.
  struct WorldTransform {
    Affine2 plane;
    float z = 0;
  };
  const WorldTransform& worldTransform() const;
  void markTransformStale();
  void markActiveStale();

  World& world_;
  ObjectId id_;
  std::string name_;
  bool active_ = true;
  bool marked_ = false;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  ObjectId parent_;
  std::vector<ObjectId> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable WorldTransform worldTransform_;
  mutable bool transformFresh_ = false;
  mutable bool activeInHierarchy_ = true;
  mutable bool activeFresh_ = false;
};

}  // namespace engine
