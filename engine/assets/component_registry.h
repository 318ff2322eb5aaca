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

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

// Where a field lives in its component: the member it names, kept as plain bytes, and the one
// small function of its component type that finds that member in a component. Reading and
// setting values is then code of the engine's own, not made again for each field of each
// component, which kept every file that registers components slow to compile.
struct FieldPlace {
  std::array<unsigned char, 2 * sizeof(void*)> member{};
  void* (*locate)(Component& component, const FieldPlace& place) = nullptr;
};

// Sets a field of a made object to what its file said, given the field's address and the
// objects made from the file (which references name).
using FieldSetter = std::function<void(void* field, const InstanceContext& instance)>;

struct FieldSpec {
  std::string name;
  // Checks the file value (throws AssetError naming the problem) and returns how it is set.
  FieldSetter (*parse)(const nlohmann::json& value, ParseContext& context) = nullptr;
  FieldPlace place;
  bool required = false;  // the file must set it (the component cannot work without it)
  NamedFiles names = NamedFiles::None;

  // Checks the file value and returns its applier to a made component.
  FieldApplier read(const nlohmann::json& value, ParseContext& context) const;
};

// A rule over a component's entry in a file as a whole; answers the problem, or "" when the
// entry keeps it.
using ComponentCheck = std::function<std::string(const nlohmann::json& entry)>;

struct ComponentType {
  std::string name;
  Component& (*create)(GameObject& object) = nullptr;
  std::map<std::string, FieldSpec> fields;
  std::vector<ComponentCheck> checks;
};

template <class T>
struct FieldCodec;  // specialised per field type in field_codecs.h

template <class T, class V, class Owner>
void* locateField(Component& component, const FieldPlace& place) {
  V Owner::*member;
  std::memcpy(&member, place.member.data(), sizeof member);
  return &(static_cast<T&>(component).*member);
}

// What declaring fields does whatever the component type, out of line: each field then costs
// its registering file a few instructions.
class FieldListBase {
 public:
  // A rule the component's entry must keep (a list long enough, two lists matching).
  void check(ComponentCheck rule);

 protected:
  explicit FieldListBase(ComponentType& type) : type_(type) {}
  void add(std::string_view name, decltype(FieldSpec::parse) parse, const FieldPlace& place, bool required,
           NamedFiles names);

 private:
  ComponentType& type_;
};

template <class T>
class FieldList : public FieldListBase {
 public:
  explicit FieldList(ComponentType& type) : FieldListBase(type) {}
  // `member` may belong to T or to one of its bases (fields every button shares, say).
  template <class V, class Owner>
  void field(std::string_view name, V Owner::*member) {
    declare(name, member, false);
  }
  // A field the file must set: a file without it stops the load, naming the field.
  template <class V, class Owner>
  void required(std::string_view name, V Owner::*member) {
    declare(name, member, true);
  }

 private:
  template <class V, class Owner>
  void declare(std::string_view name, V Owner::*member, bool required) {
    static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the component");
    FieldPlace place;
    static_assert(sizeof member <= sizeof place.member, "a member is named in a few bytes");
    std::memcpy(place.member.data(), &member, sizeof member);
    place.locate = &locateField<T, V, Owner>;
    add(name, &FieldCodec<V>::parse, place, required, kNamedFiles<V>);
  }
};

template <class T>
Component& createComponent(GameObject& object) {
  return object.addComponentWithoutAwake<T>();
}

class ComponentRegistry {
 public:
  template <class T>
  void add(const std::string& name) {
    addType(name, &createComponent<T>);
  }
  // `describe(FieldList<T>&)` declares the fields and rules of the type.
  template <class T, class Describe>
  void add(const std::string& name, Describe describe) {
    FieldList<T> fields(addType(name, &createComponent<T>));
    describe(fields);
  }
  // The type registered under name, or nullptr.
  const ComponentType* find(const std::string& name) const;

 private:
  ComponentType& addType(const std::string& name, Component& (*create)(GameObject&));

  std::map<std::string, std::unique_ptr<ComponentType>> types_;
};

// Registers the engine's own components: SpriteRenderer, TextLabel, Camera, HitArea,
// ParticleEmitter, AudioSource.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
