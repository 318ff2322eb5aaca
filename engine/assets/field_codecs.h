// How a field's C++ type reads its value from a scene or template file. Every parse checks
// the value and throws AssetError with the file and the problem; the applier it returns
// cannot fail except for a component reference to an object that lacks that component.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/component_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/text_label.h"

namespace engine {

[[noreturn]] void throwFieldError(const ParseContext& context, const std::string& problem);
// Reads "#rrggbb" or "#rrggbbaa".
Color parseColor(const nlohmann::json& value, const ParseContext& context);
// Reads [x, y] (z = 0) or [x, y, z].
Vec3 parseVector(const nlohmann::json& value, const ParseContext& context);
int parseObjectPath(const nlohmann::json& value, ParseContext& context);
// Reads a list, one item at a time.
void parseList(const nlohmann::json& value, ParseContext& context,
               const std::function<void(const nlohmann::json& item)>& parseItem);
// The integer an entry sets under name, if it sets one.
std::optional<int64_t> integerField(const nlohmann::json& entry, const std::string& name);
// How many items the list an entry sets under name holds; 0 when it sets no list there.
size_t listFieldLength(const nlohmann::json& entry, const std::string& name);

template <class V>
using Setter = std::function<void(V&, const InstanceContext&)>;

// The codecs of single values read their file value in field_codecs.cpp, which with the loader
// is the only engine file that needs the whole JSON library: every file that registers
// components compiles against its forward declaration alone, in a fraction of the time.
template <>
struct FieldCodec<bool> {
  static Setter<bool> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<int> {
  static Setter<int> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<float> {
  static Setter<float> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<std::string> {
  static Setter<std::string> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Color> {
  static Setter<Color> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Vec3> {
  static Setter<Vec3> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Vec2> {
  static Setter<Vec2> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<TextAlign> {
  static Setter<TextAlign> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<ObjectRef> {
  static Setter<ObjectRef> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<TemplateRef> {
  static Setter<TemplateRef> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<Sprite> {
  static Setter<Sprite> parse(const nlohmann::json& v, ParseContext& c);
};
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
  static Setter<std::shared_ptr<const AudioClip>> parse(const nlohmann::json& v, ParseContext& c);
};

template <>
inline constexpr NamedFiles kNamedFiles<Sprite> = NamedFiles::Pictures;
template <>
inline constexpr NamedFiles kNamedFiles<std::shared_ptr<const AudioClip>> = NamedFiles::Sounds;
template <class V>
inline constexpr NamedFiles kNamedFiles<std::vector<V>> = kNamedFiles<V>;

// The object a component reference names, and how a load error names that object.
struct ComponentOwner {
  int index;
  std::string where;
};
ComponentOwner parseComponentOwner(const nlohmann::json& value, ParseContext& context);

template <class T>
struct FieldCodec<Ref<T>> {
  static Setter<Ref<T>> parse(const nlohmann::json& v, ParseContext& c) {
    ComponentOwner owner = parseComponentOwner(v, c);
    return [owner](Ref<T>& out, const InstanceContext& instance) {
      T* component = instance.objects[static_cast<size_t>(owner.index)]->template getComponent<T>();
      if (!component) throw AssetError(owner.where + " lacks the component this field needs");
      out = Ref<T>(component);
    };
  }
};
template <class V>
struct FieldCodec<std::vector<V>> {
  static Setter<std::vector<V>> parse(const nlohmann::json& v, ParseContext& c) {
    std::vector<Setter<V>> items;
    parseList(v, c, [&](const nlohmann::json& item) { items.push_back(FieldCodec<V>::parse(item, c)); });
    return [items](std::vector<V>& out, const InstanceContext& instance) {
      out.assign(items.size(), V{});
      for (size_t i = 0; i < items.size(); ++i) items[i](out[i], instance);
    };
  }
};

}  // namespace engine
