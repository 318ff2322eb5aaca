// The objects of the current scene, their components in creation order, and their sequences.
//
// Destruction is deferred: destroy() marks an object and its descendants, which stay in the
// hierarchy (and keep their place among their parent's children) until the destruction phase
// at the end of the frame; then they go, and every reference to them reads as null.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/sequence.h"

namespace engine {

class World {
 public:
  // The sequences read the game clock and frame counter that the engine keeps.
  World(Engine& engine, const double& gameTime, const uint64_t& frame);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return engine_; }
  Scheduler& scheduler() { return scheduler_; }

  // Creates an object under a parent (nullptr: top level), shown, at the local origin.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Marks an object and its descendants for destruction at the end of the frame; safe to call
  // twice, and on null.
  void destroy(GameObject* object);
  // Ends every object and sequence at once (the scene is being replaced).
  void clear();

  // The first shown object, in hierarchy order, named `name`; a path "a/b/c" names an object
  // and then children below it. With includeHidden, hidden objects count too. nullptr when
  // there is none.
  GameObject* find(const std::string& nameOrPath, bool includeHidden = false) const;
  // The first component of type T, in creation order, whose object is shown.
  template <class T>
  T* findObjectOfType() const {
    for (Component* c : componentsOfType<T>())
      if (c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
    return nullptr;
  }
  // Every component of type T (or of a type derived from it), shown or not, in creation order.
  // The list is sorted out once after each change to the scene's components, not at every
  // call; it stays valid until the next component is added or destroyed.
  template <class T>
  const std::vector<Component*>& componentsOfType() const {
    static const size_t kind = nextComponentKind();
    return componentsOfKind(kind, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
  }
  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return liveObjects_; }
  const std::vector<Component*>& componentsInCreationOrder() const { return components_; }
  GameObject* resolve(ObjectId id) const;

  // Frame phases, called by the engine in its frame order.
  void runStartPhase();
  void runUpdatePhase();
  void destroyMarked();

 private:
  friend class GameObject;
  friend class Component;
  void registerComponent(Component& component);
  void requestStart(Component& component);
  void markSubtree(GameObject& object);
  void collectSubtree(GameObject& object, std::vector<GameObject*>& out);
  void destroyNow(const std::vector<GameObject*>& objects);
  void detachFromParent(GameObject& object);
  std::vector<ObjectId>& siblingsOf(GameObject& object);
  static size_t nextComponentKind();
  const std::vector<Component*>& componentsOfKind(size_t kind, bool (*isOfKind)(const Component*)) const;

  struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<GameObject> object;
  };

  Engine& engine_;
  Scheduler scheduler_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> updaters_;  // those of components_ with an update() of their own
  // Bumped whenever components_ changes; a kind's list is sorted out again when it is behind.
  uint64_t componentsVersion_ = 1;
  struct ComponentsOfKind {
    uint64_t version = 0;
    std::vector<Component*> components;
    // Whether each exact type met so far is of the kind: asked once a type, not once a
    // component, since a cast that fails compares type names all the way up.
    std::vector<std::pair<const void*, bool>> verdicts;
  };
  mutable std::vector<ComponentsOfKind> byKind_;
  std::vector<Component*> pendingStart_;
  std::vector<ObjectId> marked_;
  uint64_t nextCreationOrder_ = 1;
  size_t liveObjects_ = 0;
};

}  // namespace engine
