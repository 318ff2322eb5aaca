// Component types by name, with the fields a scene or template file may set on them.
//
// Each component type registers once with its type name and declares its scene-set fields:
//
//   registry.add<GameMode>("GameMode", [](FieldList<GameMode>& f) {
//     f.field("GameMode_marker", &GameMode::GameMode_marker);
//   });
//
// `f.required(...)` declares a field the file must set, and `f.check(...)` a rule over the
// entry as a whole; a file that breaks either stops the load with the file, the object and
// the problem.
//
// A field's C++ type chooses how its file value is read (see field_codecs.h): numbers, bools,
// strings, vectors [x, y, z], colours "#rrggbb[aa]", references to objects and components in
// the same file by path, templates by resource key, sprites and sounds by asset path, and
// lists of these.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/object_tree.h"
#include "engine/core/component.h"

namespace engine {

class AssetLibrary;

// What a field parser may consult while it checks a file.
struct ParseContext {
  AssetLibrary& assets;
  std::string file;
  std::string location;  // where in the file the parser is, e.g. "object \"x\", field \"y\""
  // The index in the file of the object at a path, or -1.
  std::function<int(const std::string& path)> objectIndex;
};

// What files a field's value names: a sprite's picture, a sound, or a list of either. A file's
// are decoded side by side before its fields are read.
enum class NamedFiles { None, Pictures, Sounds };
template <class V>
inline constexpr NamedFiles kNamedFiles = NamedFiles::None;  // specialised in field_codecs.h

struct FieldSpec {
  std::string name;
  // Checks the file value (throws AssetError naming the problem) and returns its applier.
  std::function<FieldApplier(const nlohmann::json& value, ParseContext& context)> parse;
  bool required = false;  // the file must set it (the component cannot work without it)
  NamedFiles names = NamedFiles::None;
};

// A rule over a component's entry in a file as a whole; answers the problem, or "" when the
// entry keeps it.
using ComponentCheck = std::function<std::string(const nlohmann::json& entry)>;

struct ComponentType {
  std::string name;
  std::function<Component&(GameObject&)> create;
  std::map<std::string, FieldSpec> fields;
  std::vector<ComponentCheck> checks;
};

template <class T>
struct FieldCodec;  // specialised per field type in field_codecs.h

template <class T>
class FieldList {
 public:
  explicit FieldList(ComponentType& type) : type_(type) {}
  // `member` may belong to T or to one of its bases (fields every button shares, say).
  template <class V, class Owner>
  void field(const std::string& name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the component");
    type_.fields[name] = FieldSpec{
        name, [member](const nlohmann::json& value, ParseContext& context) -> FieldApplier {
          auto set = FieldCodec<V>::parse(value, context);
          return [member, set](Component& component, const InstanceContext& instance) {
            set(static_cast<T&>(component).*member, instance);
          };
        },
        false, kNamedFiles<V>};
  }
  // A field the file must set: a file without it stops the load, naming the field.
  template <class V, class Owner>
  void required(const std::string& name, V Owner::*member) {
    field(name, member);
    type_.fields[name].required = true;
  }
  // A rule the component's entry must keep (a list long enough, two lists matching).
  void check(ComponentCheck rule) { type_.checks.push_back(std::move(rule)); }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  template <class T>
  void add(const std::string& name, std::function<void(FieldList<T>&)> describe = {}) {
    auto type = std::make_unique<ComponentType>();
    type->name = name;
    type->create = [](GameObject& object) -> Component& { return object.addComponentWithoutAwake<T>(); };
    FieldList<T> fields(*type);
    if (describe) describe(fields);
    types_[name] = std::move(type);
  }
  // The type registered under name, or nullptr.
  const ComponentType* find(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<ComponentType>> types_;
};

// Registers the engine's own components: SpriteRenderer, TextLabel, Camera, HitArea,
// ParticleEmitter, AudioSource.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
