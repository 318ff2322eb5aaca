/*
 * Owns the scene's objects in reusable slots and runs their lives: creation, start, update and
 * deferred destruction. An id pairs a slot index with a generation, so an id kept after its object
 * has gone resolves to nullptr. Registering a component puts it in plain pointer lists that the
 * phases walk, and bumps a version that makes the per-type lists rebuild on their next use.
 * Destruction takes pointers out of those lists before it frees the objects behind them.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <functional>

#include "engine/engine.h"

namespace engine {

GameObject* resolveObject(const World* world, ObjectId id) { return world->resolve(id); }

World::World(Engine& engine, const double& gameTime, const uint64_t& frame)
    : engine_(engine), scheduler_(gameTime, frame) {
  scheduler_.setFailureHandler(
      [&engine](const char* where, std::exception_ptr error) { engine.handleFailure(where, error); });
}

// Clearing here lets onDestroy run while the world's members still exist.
World::~World() { clear(); }

// If slot 3 held generation 1 and its object is destroyed, the slot moves to generation 2, and the
// old id {3, 1} gives nullptr even once the slot is filled again.
GameObject* World::resolve(ObjectId id) const {
  if (id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  ObjectId id{index, slot.generation};
  slot.object = std::make_unique<GameObject>(*this, id, std::move(name));
  ++liveObjects_;
  GameObject& object = *slot.object;
  // The parent must be set first, since siblingsOf() reads it to choose the list.
  object.parent_ = parent ? parent->id() : ObjectId{};
  siblingsOf(object).push_back(id);
  return object;
}

std::vector<ObjectId>& World::siblingsOf(GameObject& object) {
  GameObject* parent = object.parent();
  return parent ? parent->children_ : roots_;
}

void World::detachFromParent(GameObject& object) {
  std::erase(siblingsOf(object), object.id());
}

// Numbers are shared by all worlds, one for each type asked for, so a world's byKind_ can be
// several entries short and grows on demand.
size_t World::nextComponentKind() {
  static size_t kinds = 0;
  return kinds++;
}

const std::vector<Component*>& World::componentsOfKind(size_t kind,
                                                       bool (*isOfKind)(const Component*)) const {
  if (byKind_.size() <= kind) byKind_.resize(kind + 1);
  ComponentsOfKind& entry = byKind_[kind];
  // A new entry has version 0 and the world begins at 1, so the first request builds the list.
  if (entry.version != componentsVersion_) {
    entry.components.clear();
    for (Component* c : components_) {
      auto verdict = std::find_if(entry.verdicts.begin(), entry.verdicts.end(),
                                  [c](const auto& known) { return known.first == c->typeTag_; });
      if (verdict == entry.verdicts.end()) verdict = entry.verdicts.insert(verdict, {c->typeTag_, isOfKind(c)});
      if (verdict->second) entry.components.push_back(c);
    }
    entry.version = componentsVersion_;
  }
  return entry.components;
}

// updates_ must have its final value by now, as it is read once here to decide whether the
// component joins updaters_.
void World::registerComponent(Component& component) {
  component.creationOrder_ = nextCreationOrder_++;
  components_.push_back(&component);
  if (component.updates_) updaters_.push_back(&component);
  ++componentsVersion_;
  requestStart(component);
}

void World::requestStart(Component& component) {
  if (component.started_ || component.pendingStart_) return;
  component.pendingStart_ = true;
  pendingStart_.push_back(&component);
}

void World::runStartPhase() {
  // Only what was waiting when the phase began: objects made by start calls start next frame.
  std::vector<Component*> waiting = std::move(pendingStart_);
  pendingStart_.clear();
  std::vector<Component*> stillWaiting;
  // Held-over components and late requests can be queued out of order, so creation order is
  // restored here.
  std::sort(waiting.begin(), waiting.end(),
            [](const Component* a, const Component* b) { return a->creationOrder_ < b->creationOrder_; });
  for (Component* c : waiting) {
    if (c->started_) continue;
    if (!c->enabled_ || !c->gameObject().activeInHierarchy() ||
        c->gameObject().markedForDestruction()) {
      // pendingStart_ stays set on the component, so another requestStart() cannot queue it twice.
      stillWaiting.push_back(c);
      continue;
    }
    // Set before the call, so a start that throws is not tried again.
    c->started_ = true;
    c->pendingStart_ = false;
    try {
      c->start();
    } catch (...) {
      engine_.handleFailure("a component's start", std::current_exception());
    }
  }
  stillWaiting.insert(stillWaiting.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_ = std::move(stillWaiting);
}

void World::runUpdatePhase() {
  // Only what was there when the phase began: components added by an update begin next frame.
  const size_t count = updaters_.size();
  // Indexed because an update may add components and make the vector reallocate.
  for (size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (!c->started_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
    try {
      c->update();
    } catch (...) {
      engine_.handleFailure("a component's update", std::current_exception());
    }
  }
}

void World::destroy(GameObject* object) {
  if (!object || object->marked_) return;
  markSubtree(*object);
  // Only the top of the subtree is listed; destroyMarked() gathers the descendants again when the
  // phase comes.
  marked_.push_back(object->id());
}

void World::markSubtree(GameObject& object) {
  object.marked_ = true;
  for (GameObject* c : object.children()) markSubtree(*c);
}

void World::collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* c : object.children()) collectSubtree(*c, out);
}

void World::destroyMarked() {
  // An onDestroy may mark further objects, so rounds repeat until none are left.
  while (!marked_.empty()) {
    std::vector<ObjectId> marked = std::move(marked_);
    marked_.clear();
    std::vector<GameObject*> doomed;
    for (ObjectId id : marked)
      if (GameObject* o = resolve(id)) collectSubtree(*o, doomed);
    // Destroying a child and then its parent lists both, and the child is collected twice.
    // Duplicates must go, or its slot would be freed twice; the sort only brings them together.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    destroyNow(doomed);
  }
}

void World::destroyNow(const std::vector<GameObject*>& objects) {
  // First every onDestroy, while the whole group still stands; then the group goes at once.
  for (GameObject* o : objects)
    for (auto& c : o->components_) {
      scheduler_.cancelOwnedBy(c.get());
      c->onDestroy();
    }
  // The group looked up in order: a thousand objects going at once are not a thousand scans
  // of the group for every component of the scene.
  std::vector<const GameObject*> group(objects.begin(), objects.end());
  std::sort(group.begin(), group.end());
  auto inGroup = [&group](const GameObject* o) { return std::binary_search(group.begin(), group.end(), o); };
  auto doomed = [&inGroup](const Component* c) { return inGroup(&c->gameObject()); };
  // These tests read each component's object, so they must come before any slot is reset.
  std::erase_if(components_, doomed);
  std::erase_if(updaters_, doomed);
  ++componentsVersion_;
  std::erase_if(pendingStart_, doomed);
  for (GameObject* o : objects) {
    // Only the tops of the group are detached. An object whose parent goes too needs no removal,
    // as the parent's child list goes with it.
    if (!o->parent() || !inGroup(o->parent())) detachFromParent(*o);
  }
  for (GameObject* o : objects) {
    Slot& slot = slots_[o->id().index];
    // Raised before the reset, so the id already reads as null while the object's destructor runs.
    ++slot.generation;
    // On wrapping past the largest 32-bit value the count goes on from 1, so no slot carries
    // generation 0.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(o->id().index);
    slot.object.reset();
    --liveObjects_;
  }
}

void World::clear() {
  scheduler_.cancelAll();
  std::vector<GameObject*> all;
  for (ObjectId id : std::vector<ObjectId>(roots_))
    if (GameObject* o = resolve(id)) collectSubtree(*o, all);
  destroyNow(all);
  marked_.clear();
  roots_.clear();
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (ObjectId id : roots_)
    if (GameObject* o = resolve(id)) out.push_back(o);
  return out;
}

// For "a/b/c", first is "a" and rest is "b/c". Each object named "a", at any depth, is tried in
// depth-first order, and the search goes on if the rest does not lead anywhere below it.
GameObject* World::find(const std::string& nameOrPath, bool includeHidden) const {
  size_t slash = nameOrPath.find('/');
  std::string first = nameOrPath.substr(0, slash);
  std::string rest = slash == std::string::npos ? "" : nameOrPath.substr(slash + 1);
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> visit = [&](GameObject& o) {
    // Skips the whole subtree, since nothing below a hidden object is shown.
    if (!includeHidden && !o.activeSelf()) return false;
    if (o.name() == first) {
      GameObject* candidate = rest.empty() ? &o : o.find(rest);
      // The path may have led to a hidden descendant, which the check above did not see.
      if (candidate && (includeHidden || candidate->activeInHierarchy())) {
        found = candidate;
        return true;
      }
    }
    for (GameObject* c : o.children())
      if (visit(*c)) return true;
    return false;
  };
  for (GameObject* root : roots())
    if (visit(*root)) break;
  return found;
}

}  // namespace engine
