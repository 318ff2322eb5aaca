/*
 * Builds live objects from a parsed tree in passes: objects, components, fields, enabled flags,
 * then awake(). This order lets a field refer to an object or component that comes later in the
 * file, and no awake() runs before all fields are set.
 */
#include "engine/assets/instantiate.h"

#include "engine/assets/component_registry.h"
#include "engine/core/world.h"

namespace engine {

std::vector<GameObject*> instantiateTree(World& world, const ObjectTree& tree, GameObject* parent,
                                         bool asClone, std::optional<Vec3> position,
                                         std::optional<float> rotation) {
  InstanceContext instance;
  instance.objects.reserve(tree.objects.size());
  for (size_t i = 0; i < tree.objects.size(); ++i) {
    const ObjectDesc& desc = tree.objects[i];
    // A parent comes earlier in the file, so its object is already in the list.
    GameObject* under = desc.parent >= 0 ? instance.objects[static_cast<size_t>(desc.parent)] : parent;
    GameObject& object =
        world.createObject(i == 0 && asClone ? desc.name + "(Clone)" : desc.name, under);
    object.setLocalPosition(desc.position);
    object.setLocalRotation(desc.rotation);
    object.setLocalScale(desc.scale);
    object.setActive(desc.active);
    instance.objects.push_back(&object);
  }

  // Runs after the local transform is set, which it overrides; the tree must hold at least one
  // object.
  if (position) instance.objects.front()->setPosition(*position);
  if (rotation) instance.objects.front()->setRotation(*rotation);

  std::vector<std::pair<Component*, const ComponentDesc*>> made;
  for (size_t i = 0; i < tree.objects.size(); ++i)
    for (const ComponentDesc& desc : tree.objects[i].components)
      made.emplace_back(&desc.type->create(*instance.objects[i]), &desc);

  try {
    for (auto& [component, desc] : made)
      for (const FieldApplier& apply : desc->fields) apply(*component, instance);
  } catch (...) {
    // Picks just the tops of the new tree, those without a parent or directly under the given one.
    for (GameObject* object : instance.objects)
      if (!object->parent() || object->parent() == parent) world.destroy(object);
    world.destroyMarked();
    throw;
  }

  for (auto& [component, desc] : made)
    if (!desc->enabled) component->setEnabled(false);
  for (auto& [component, desc] : made) component->awake();
  return instance.objects;
}

}  // namespace engine
