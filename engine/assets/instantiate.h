// Turning a parsed scene or template into live objects.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/object_tree.h"

namespace engine {

class World;

// Creates the tree's objects (top-level ones under `parent`), their components and fields,
// places the first object at the world position and rotation when given, then makes every
// creation call in file order. With `asClone` the first object's name gets "(Clone)". Returns the objects in file order. Throws AssetError if a component field cannot
// be met (nothing of the tree is left standing then).
std::vector<GameObject*> instantiateTree(World& world, const ObjectTree& tree, GameObject* parent,
                                         bool asClone, std::optional<Vec3> position = {},
                                         std::optional<float> rotation = {});

}  // namespace engine
