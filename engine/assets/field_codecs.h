// How a field's C++ type reads its value from a scene or template file. Every parse checks
// the value and throws AssetError with the file and the problem; the applier it returns
// cannot fail except for a component reference to an object that lacks that component.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

template <class V>
using Setter = std::function<void(V&, const InstanceContext&)>;

template <class V>
Setter<V> constant(V value) {
  return [value](V& out, const InstanceContext&) { out = value; };
}

template <>
struct FieldCodec<bool> {
  static Setter<bool> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_boolean()) throwFieldError(c, "expected true or false");
    return constant(v.get<bool>());
  }
};
template <>
struct FieldCodec<int> {
  static Setter<int> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_number_integer()) throwFieldError(c, "expected an integer");
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                             : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    if (!fits) throwFieldError(c, "the integer is out of range");
    return constant(v.get<int>());
  }
};
template <>
struct FieldCodec<float> {
  static Setter<float> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_number()) throwFieldError(c, "expected a number");
    const double value = v.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
      throwFieldError(c, "the number is out of range");
    return constant(static_cast<float>(value));
  }
};
template <>
struct FieldCodec<std::string> {
  static Setter<std::string> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_string()) throwFieldError(c, "expected a string");
    return constant(v.get<std::string>());
  }
};
template <>
struct FieldCodec<Color> {
  static Setter<Color> parse(const nlohmann::json& v, ParseContext& c) {
    return constant(parseColor(v, c));
  }
};
template <>
struct FieldCodec<Vec3> {
  static Setter<Vec3> parse(const nlohmann::json& v, ParseContext& c) {
    return constant(parseVector(v, c));
  }
};
template <>
struct FieldCodec<Vec2> {
  static Setter<Vec2> parse(const nlohmann::json& v, ParseContext& c) {
    return constant(parseVector(v, c).xy());
  }
};
template <>
struct FieldCodec<TextAlign> {
  static Setter<TextAlign> parse(const nlohmann::json& v, ParseContext& c) {
    if (v == "left") return constant(TextAlign::Left);
    if (v == "center") return constant(TextAlign::Center);
    if (v == "right") return constant(TextAlign::Right);
    throwFieldError(c, "expected \"left\", \"center\" or \"right\"");
  }
};
template <>
struct FieldCodec<ObjectRef> {
  static Setter<ObjectRef> parse(const nlohmann::json& v, ParseContext& c) {
    int index = parseObjectPath(v, c);
    return [index](ObjectRef& out, const InstanceContext& instance) {
      out = ObjectRef(instance.objects[static_cast<size_t>(index)]);
    };
  }
};
template <class T>
struct FieldCodec<Ref<T>> {
  static Setter<Ref<T>> parse(const nlohmann::json& v, ParseContext& c) {
    int index = parseObjectPath(v, c);
    std::string where = c.file + ": object \"" + v.get<std::string>() + "\"";
    return [index, where](Ref<T>& out, const InstanceContext& instance) {
      T* component = instance.objects[static_cast<size_t>(index)]->template getComponent<T>();
      if (!component) throw AssetError(where + " lacks the component this field needs");
      out = Ref<T>(component);
    };
  }
};
template <>
struct FieldCodec<TemplateRef> {
  static Setter<TemplateRef> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_string()) throwFieldError(c, "expected a template resource key");
    return constant(c.assets.templateByKey(v.get<std::string>()));
  }
};
template <>
struct FieldCodec<Sprite> {
  static Setter<Sprite> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_string()) throwFieldError(c, "expected a sprite path");
    return constant(c.assets.sprite(v.get<std::string>()));
  }
};
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
  static Setter<std::shared_ptr<const AudioClip>> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_string()) throwFieldError(c, "expected a sound path");
    return constant(c.assets.clip(v.get<std::string>()));
  }
};
template <class V>
struct FieldCodec<std::vector<V>> {
  static Setter<std::vector<V>> parse(const nlohmann::json& v, ParseContext& c) {
    if (!v.is_array()) throwFieldError(c, "expected a list");
    std::vector<Setter<V>> items;
    for (const auto& item : v) items.push_back(FieldCodec<V>::parse(item, c));
    return [items](std::vector<V>& out, const InstanceContext& instance) {
      out.assign(items.size(), V{});
      for (size_t i = 0; i < items.size(); ++i) items[i](out[i], instance);
    };
  }
};

}  // namespace engine
