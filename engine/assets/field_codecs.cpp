#include "engine/assets/field_codecs.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

template <class V>
Setter<V> constant(V value) {
  return [value](V& out, const InstanceContext&) { out = value; };
}

}  // namespace

void throwFieldError(const ParseContext& context, const std::string& problem) {
  throw AssetError(context.file + ": " + context.location + ": " + problem);
}

Color parseColor(const nlohmann::json& value, const ParseContext& context) {
  if (!value.is_string()) throwFieldError(context, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  const std::string text = value.get<std::string>();
  if (text.size() != 7 && text.size() != 9) throwFieldError(context, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  if (text[0] != '#') throwFieldError(context, "a colour starts with '#'");
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    std::string pair = text.substr(1 + i * 2, 2);
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throwFieldError(context, "\"" + text + "\" is not a colour");
    channels[i] = float(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Vec3 parseVector(const nlohmann::json& value, const ParseContext& context) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3)
    throwFieldError(context, "expected [x, y] or [x, y, z]");
  for (const auto& v : value)
    if (!v.is_number()) throwFieldError(context, "expected numbers in [x, y, z]");
  return {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
}

int parseObjectPath(const nlohmann::json& value, ParseContext& context) {
  if (!value.is_string()) throwFieldError(context, "expected the path of an object in this file");
  int index = context.objectIndex(value.get<std::string>());
  if (index < 0) throwFieldError(context, "no object \"" + value.get<std::string>() + "\" in this file");
  return index;
}

void parseList(const nlohmann::json& value, ParseContext& context,
               const std::function<void(const nlohmann::json& item)>& parseItem) {
  if (!value.is_array()) throwFieldError(context, "expected a list");
  for (const auto& item : value) parseItem(item);
}

std::optional<int64_t> integerField(const nlohmann::json& entry, const std::string& name) {
  if (!entry.contains(name) || !entry[name].is_number_integer()) return std::nullopt;
  return entry[name].get<int64_t>();
}

size_t listFieldLength(const nlohmann::json& entry, const std::string& name) {
  return entry.contains(name) && entry[name].is_array() ? entry[name].size() : 0;
}

Setter<bool> FieldCodec<bool>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_boolean()) throwFieldError(c, "expected true or false");
  return constant(v.get<bool>());
}

Setter<int> FieldCodec<int>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_number_integer()) throwFieldError(c, "expected an integer");
  const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                           : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  if (!fits) throwFieldError(c, "the integer is out of range");
  return constant(v.get<int>());
}

Setter<float> FieldCodec<float>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_number()) throwFieldError(c, "expected a number");
  const double value = v.get<double>();
  if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
    throwFieldError(c, "the number is out of range");
  return constant(static_cast<float>(value));
}

Setter<std::string> FieldCodec<std::string>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a string");
  return constant(v.get<std::string>());
}

Setter<Color> FieldCodec<Color>::parse(const nlohmann::json& v, ParseContext& c) {
  return constant(parseColor(v, c));
}

Setter<Vec3> FieldCodec<Vec3>::parse(const nlohmann::json& v, ParseContext& c) {
  return constant(parseVector(v, c));
}

Setter<Vec2> FieldCodec<Vec2>::parse(const nlohmann::json& v, ParseContext& c) {
  return constant(parseVector(v, c).xy());
}

Setter<TextAlign> FieldCodec<TextAlign>::parse(const nlohmann::json& v, ParseContext& c) {
  if (v == "left") return constant(TextAlign::Left);
  if (v == "center") return constant(TextAlign::Center);
  if (v == "right") return constant(TextAlign::Right);
  throwFieldError(c, "expected \"left\", \"center\" or \"right\"");
}

Setter<ObjectRef> FieldCodec<ObjectRef>::parse(const nlohmann::json& v, ParseContext& c) {
  int index = parseObjectPath(v, c);
  return [index](ObjectRef& out, const InstanceContext& instance) {
    out = ObjectRef(instance.objects[static_cast<size_t>(index)]);
  };
}

ComponentOwner parseComponentOwner(const nlohmann::json& value, ParseContext& context) {
  int index = parseObjectPath(value, context);
  return {index, context.file + ": object \"" + value.get<std::string>() + "\""};
}

Setter<TemplateRef> FieldCodec<TemplateRef>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a template resource key");
  return constant(c.assets.templateByKey(v.get<std::string>()));
}

Setter<Sprite> FieldCodec<Sprite>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a sprite path");
  return constant(c.assets.sprite(v.get<std::string>()));
}

Setter<std::shared_ptr<const AudioClip>> FieldCodec<std::shared_ptr<const AudioClip>>::parse(
    const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a sound path");
  return constant(c.assets.clip(v.get<std::string>()));
}

}  // namespace engine
