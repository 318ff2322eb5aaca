/*
 * Works out an object's world transform and visibility from its chain of parents and keeps both
 * until a change marks them stale. Setters push staleness down through the children; reads pull
 * fresh values from the parents. Parents and children are held as ids that the world resolves on
 * use. The world setters convert to local values, which are what is stored.
 */
#include "engine/core/game_object.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* object)
    : world_(object ? &object->world() : nullptr), id_(object ? object->id() : ObjectId{}) {}

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(world), id_(id), name_(std::move(name)) {}

// Defaulted here because destroying the components needs their complete type.
GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return world_.engine(); }

bool GameObject::activeInHierarchy() const {
  if (!activeFresh_) {
    const GameObject* p = parent();
    // A hidden object answers false without asking its parent, so it may be fresh beneath a stale
    // one. That false still holds whatever changes above, and showing the object marks it stale
    // itself.
    activeInHierarchy_ = active_ && (!p || p->activeInHierarchy());
    activeFresh_ = true;
  }
  return activeInHierarchy_;
}

void GameObject::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  markActiveStale();
}

void GameObject::markActiveStale() {
  if (!activeFresh_) return;
  activeFresh_ = false;
  for (ObjectId id : children_)
    if (GameObject* c = world_.resolve(id)) c->markActiveStale();
}

void GameObject::markTransformStale() {
  // Deriving a transform refreshes the parents first, so nothing below a stale object can be fresh
  // and the walk may stop.
  if (!transformFresh_) return;
  transformFresh_ = false;
  for (ObjectId id : children_)
    if (GameObject* c = world_.resolve(id)) c->markTransformStale();
}

GameObject* GameObject::parent() const { return world_.resolve(parent_); }

const GameObject::WorldTransform& GameObject::worldTransform() const {
  if (!transformFresh_) {
    Affine2 local = Affine2::fromTRS(localPosition_.xy(), localRotation_,
                                     {localScale_.x, localScale_.y});
    if (const GameObject* p = parent()) {
      const WorldTransform& above = p->worldTransform();
      worldTransform_ = {above.plane * local, above.z + localPosition_.z};
    } else {
      worldTransform_ = {local, localPosition_.z};
    }
    transformFresh_ = true;
  }
  return worldTransform_;
}

Vec3 GameObject::position() const {
  if (!parent()) return localPosition_;
  // The translation of the local-to-world transform is the parent's transform applied to the
  // local position, the very sum a fresh derivation would make.
  const WorldTransform& world = worldTransform();
  return {world.plane.tx, world.plane.ty, world.z};
}

void GameObject::setPosition(Vec3 world) {
  const GameObject* p = parent();
  if (!p) {
    setLocalPosition(world);
    return;
  }
  const WorldTransform& above = p->worldTransform();
  // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2. A parent with a
  // zero scale inverts to the identity, so the world xy is stored as it is.
  Vec2 xy = above.plane.inverse().apply(world.xy());
  setLocalPosition({xy.x, xy.y, world.z - above.z});
}

float GameObject::rotation() const {
  double sum = 0;
  for (const GameObject* o = this; o; o = o->parent()) sum += o->localRotation_;
  // fmod keeps the sign, so a sum of -90 needs the added turn to read 270.
  double normalized = std::fmod(sum, 360.0);
  if (normalized < 0) normalized += 360.0;
  return static_cast<float>(normalized);
}

void GameObject::setRotation(float worldDegrees) {
  const GameObject* p = parent();
  setLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vec2 GameObject::lossyScale() const {
  Vec2 scale{localScale_.x, localScale_.y};
  for (const GameObject* o = parent(); o; o = o->parent()) {
    scale.x *= o->localScale_.x;
    scale.y *= o->localScale_.y;
  }
  return scale;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  // World values are read before the parent changes; afterwards they would be measured against the
  // new chain.
  Vec3 worldPosition = position();
  float worldRotation = rotation();
  Vec2 worldScale = lossyScale();
  world_.detachFromParent(*this);
  parent_ = newParent ? newParent->id() : ObjectId{};
  world_.siblingsOf(*this).push_back(id_);
  markTransformStale();
  markActiveStale();
  if (!keepWorld) return;
  setPosition(worldPosition);
  setRotation(worldRotation);
  Vec2 parentScale = newParent ? newParent->lossyScale() : Vec2{1, 1};
  // World scale 2 under a parent scale of 4 gives local 0.5. A zero parent scale cannot be divided
  // by, so the world scale is stored instead.
  setLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                 parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y, localScale_.z});
}

GameObject* GameObject::child(size_t i) const {
  return i < children_.size() ? world_.resolve(children_[i]) : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (ObjectId id : children_)
    if (GameObject* c = world_.resolve(id)) out.push_back(c);
  return out;
}

// Each level takes the first child of that name and never goes back: with two children named a,
// and b only under the second, a/b finds nothing.
GameObject* GameObject::find(const std::string& path) const {
  const GameObject* at = this;
  size_t begin = 0;
  while (at && begin <= path.size()) {
    size_t end = path.find('/', begin);
    std::string segment = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    const GameObject* next = nullptr;
    for (GameObject* c : at->children())
      if (c->name() == segment) {
        next = c;
        break;
      }
    at = next;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::callAwake(Component& component) { component.awake(); }

void GameObject::attach(std::unique_ptr<Component> component, const void* tag, bool updates) {
  component->object_ = this;
  component->typeTag_ = tag;
  component->updates_ = updates;
  // Taken before the move empties the pointer; the component keeps its address when the vector
  // grows.
  Component& attached = *component;
  components_.push_back(std::move(component));
  world_.registerComponent(attached);
}

}  // namespace engine
