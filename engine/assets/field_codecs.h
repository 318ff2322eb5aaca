// How a field's C++ type reads its value from a scene or template file. Every parse checks
// the value and throws AssetError with the file and the problem; the applier it returns
// cannot fail except for a component reference to an object that lacks that component.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/component_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/text_label.h"

namespace engine {

// The integer an entry sets under name, if it sets one.
std::optional<int64_t> integerField(const nlohmann::json& entry, const std::string& name);
// How many items the list an entry sets under name holds; 0 when it sets no list there.
size_t listFieldLength(const nlohmann::json& entry, const std::string& name);

// The codecs of single values read their file value in field_codecs.cpp, one of the few engine
// files that need the whole JSON library: every file that registers components compiles
// against its forward declaration alone, in a fraction of the time.
template <>
struct FieldCodec<bool> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<int> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<float> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<std::string> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Color> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Vec3> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Vec2> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<TextAlign> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<ObjectRef> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<TemplateRef> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Sprite> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c);
};

template <>
inline constexpr NamedFiles kNamedFiles<Sprite> = NamedFiles::Pictures;
template <>
inline constexpr NamedFiles kNamedFiles<std::shared_ptr<const AudioClip>> = NamedFiles::Sounds;
template <class V>
inline constexpr NamedFiles kNamedFiles<std::vector<V>> = kNamedFiles<V>;

// Sets a component reference field from the object it names; false when the object lacks
// the component.
using ComponentAssign = bool (*)(void* field, GameObject& object);
// Reads a component reference: the path of an object in the same file.
FieldSetter parseComponentRef(const nlohmann::json& value, ParseContext& context, ComponentAssign assign);

template <class T>
struct FieldCodec<Ref<T>> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c) {
    return parseComponentRef(v, c, [](void* field, GameObject& object) {
      T* component = object.template getComponent<T>();
      if (component) *static_cast<Ref<T>*>(field) = Ref<T>(component);
      return component != nullptr;
    });
  }
};

// How a list field is sized and its items reached, whatever their type.
struct ListAccess {
  void (*resize)(void* list, size_t count);
  void* (*item)(void* list, size_t index);
};
// Reads a list, each item by parseItem.
FieldSetter parseListField(const nlohmann::json& value, ParseContext& context,
                           FieldSetter (*parseItem)(const nlohmann::json& item, ParseContext& context),
                           ListAccess access);

template <class V>
struct FieldCodec<std::vector<V>> {
  static FieldSetter parse(const nlohmann::json& v, ParseContext& c) {
    return parseListField(
        v, c, &FieldCodec<V>::parse,
        ListAccess{[](void* list, size_t count) { static_cast<std::vector<V>*>(list)->assign(count, V{}); },
                   [](void* list, size_t index) -> void* { return &(*static_cast<std::vector<V>*>(list))[index]; }});
  }
};

}  // namespace engine
