// A scene or template file as parsed and checked: its objects in file order, each with its
// parent (an earlier object), transform and components, whose scene-set fields are already
// validated and ready to apply to a fresh instance.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class Component;
class GameObject;
struct ComponentType;

// The objects of one instance of a tree, by their index in the file.
struct InstanceContext {
  std::vector<GameObject*> objects;
};

// Sets one parsed field on a fresh component.
using FieldApplier = std::function<void(Component&, const InstanceContext&)>;

struct ComponentDesc {
  const ComponentType* type = nullptr;
  std::vector<FieldApplier> fields;
  bool enabled = true;  // "enabled": false in the file leaves it off until the game enables it
};

struct ObjectDesc {
  std::string name;
  int parent = -1;  // index of an earlier object; -1 for a top-level object
  std::string path;  // "a/b/c" from the top level
  Vec3 position;
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  bool active = true;
  std::vector<ComponentDesc> components;
};

struct ObjectTree {
  std::string key;   // "MainMenu" or "prefab/BL_Tetromino/block_pole"
  std::string file;  // the file it came from
  std::vector<ObjectDesc> objects;
};

// A template, as scene fields and game code hold it.
struct TemplateRef {
  const ObjectTree* tree = nullptr;
  explicit operator bool() const { return tree != nullptr; }
  const std::string& key() const { return tree->key; }
};

}  // namespace engine
