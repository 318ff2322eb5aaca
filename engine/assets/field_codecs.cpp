/*
 * Reads the JSON values of component fields in two steps. A parse function checks and converts its
 * value while the file is read, throwing AssetError with the file and location when it is wrong.
 * The setter it returns keeps the converted value, or an object's index for references, and later
 * writes it through an untyped pointer into a made object. A setter doesn't use up what it keeps,
 * so it can serve many instances.
 */
#include "engine/assets/field_codecs.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_library.h"

namespace engine {

namespace {

template <class V>
FieldSetter constant(V value) {
  // The cast is unchecked: `field` must point to exactly a V, so each codec has to pass a value of
  // its own field type.
  return [value](void* field, const InstanceContext&) { *static_cast<V*>(field) = value; };
}

[[noreturn]] void throwFieldError(const ParseContext& context, const std::string& problem) {
  throw AssetError(context.file + ": " + context.location + ": " + problem);
}

Color parseColor(const nlohmann::json& value, const ParseContext& context) {
  if (!value.is_string()) throwFieldError(context, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  const std::string text = value.get<std::string>();
  if (text.size() != 7 && text.size() != 9) throwFieldError(context, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  if (text[0] != '#') throwFieldError(context, "a colour starts with '#'");
  float channels[4] = {1, 1, 1, 1};
  // "#ff8000" has 7 characters, so i runs 0 to 2 and alpha keeps its 1; with 9 characters i = 3
  // reads alpha too.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    std::string pair = text.substr(1 + i * 2, 2);
    // std::stoi alone would take "+f" or " f", and would stop quietly at the g of "1g".
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throwFieldError(context, "\"" + text + "\" is not a colour");
    channels[i] = float(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Vec3 parseVector(const nlohmann::json& value, const ParseContext& context) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3)
    throwFieldError(context, "expected [x, y] or [x, y, z]");
  // Written as a negated <= so that NaN fails as well; the range must hold before the values are
  // narrowed to float.
  for (const auto& v : value)
    if (!v.is_number()) throwFieldError(context, "expected numbers in [x, y, z]");
    else if (!(std::fabs(v.get<double>()) <= double(std::numeric_limits<float>::max())))
      throwFieldError(context, "the number is out of range");
  return {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
}

int parseObjectPath(const nlohmann::json& value, ParseContext& context) {
  if (!value.is_string()) throwFieldError(context, "expected the path of an object in this file");
  // Only the index is kept, since the objects are made later and each instance has its own.
  int index = context.objectIndex(value.get<std::string>());
  if (index < 0) throwFieldError(context, "no object \"" + value.get<std::string>() + "\" in this file");
  return index;
}

}  // namespace

// An absent field and one of another type both give nullopt. The contains() test must come first:
// operator[] on a const object needs the key to exist.
std::optional<int64_t> integerField(const nlohmann::json& entry, const std::string& name) {
  if (!entry.contains(name) || !entry[name].is_number_integer()) return std::nullopt;
  return entry[name].get<int64_t>();
}

// Answers 0 for an absent field or a non-list too, so a rule comparing lengths can't tell these
// from an empty list.
size_t listFieldLength(const nlohmann::json& entry, const std::string& name) {
  return entry.contains(name) && entry[name].is_array() ? entry[name].size() : 0;
}

FieldSetter FieldCodec<bool>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_boolean()) throwFieldError(c, "expected true or false");
  return constant(v.get<bool>());
}

FieldSetter FieldCodec<int>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_number_integer()) throwFieldError(c, "expected an integer");
  // Unsigned values are compared unsigned: 18446744073709551615 read as int64_t would become -1
  // and pass.
  const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                           : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  if (!fits) throwFieldError(c, "the integer is out of range");
  return constant(v.get<int>());
}

FieldSetter FieldCodec<float>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_number()) throwFieldError(c, "expected a number");
  const double value = v.get<double>();
  // Checked as a double, because converting one beyond float's range is undefined.
  if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
    throwFieldError(c, "the number is out of range");
  return constant(static_cast<float>(value));
}

FieldSetter FieldCodec<std::string>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a string");
  return constant(v.get<std::string>());
}

FieldSetter FieldCodec<Color>::parse(const nlohmann::json& v, ParseContext& c) {
  return constant(parseColor(v, c));
}

FieldSetter FieldCodec<Vec3>::parse(const nlohmann::json& v, ParseContext& c) {
  return constant(parseVector(v, c));
}

// A third number is accepted and checked, then dropped.
FieldSetter FieldCodec<Vec2>::parse(const nlohmann::json& v, ParseContext& c) {
  return constant(parseVector(v, c).xy());
}

// Comparing a value that isn't a string gives false, so it ends at the same error.
FieldSetter FieldCodec<TextAlign>::parse(const nlohmann::json& v, ParseContext& c) {
  if (v == "left") return constant(TextAlign::Left);
  if (v == "center") return constant(TextAlign::Center);
  if (v == "right") return constant(TextAlign::Right);
  throwFieldError(c, "expected \"left\", \"center\" or \"right\"");
}

FieldSetter FieldCodec<ObjectRef>::parse(const nlohmann::json& v, ParseContext& c) {
  int index = parseObjectPath(v, c);
  return [index](void* field, const InstanceContext& instance) {
    *static_cast<ObjectRef*>(field) = ObjectRef(instance.objects[static_cast<size_t>(index)]);
  };
}

// Whether the object has the component is known only once it is made, so that error comes from the
// setter. Its message is built here, while the context is at hand.
FieldSetter parseComponentRef(const nlohmann::json& value, ParseContext& context, ComponentAssign assign) {
  const int index = parseObjectPath(value, context);
  std::string owner = context.file + ": object \"" + value.get<std::string>() + "\"";
  return [index, owner = std::move(owner), assign](void* field, const InstanceContext& instance) {
    if (!assign(field, *instance.objects[static_cast<size_t>(index)]))
      throw AssetError(owner + " lacks the component this field needs");
  };
}

FieldSetter parseListField(const nlohmann::json& value, ParseContext& context,
                           FieldSetter (*parseItem)(const nlohmann::json& item, ParseContext& context),
                           ListAccess access) {
  if (!value.is_array()) throwFieldError(context, "expected a list");
  std::vector<FieldSetter> items;
  for (const auto& item : value) items.push_back(parseItem(item, context));
  // Resizing comes first, so that every item has an address to be set at and growth can't move
  // items already addressed. An empty list leaves the field with no items.
  return [items = std::move(items), access](void* field, const InstanceContext& instance) {
    access.resize(field, items.size());
    for (size_t i = 0; i < items.size(); ++i) items[i](access.item(field, i), instance);
  };
}

FieldSetter FieldCodec<TemplateRef>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a template resource key");
  return constant(c.assets.templateByKey(v.get<std::string>()));
}

FieldSetter FieldCodec<Sprite>::parse(const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a sprite path");
  return constant(c.assets.sprite(v.get<std::string>()));
}

// The setter shares the clip rather than copying samples, so a held sound decoded later reaches
// fields already set.
FieldSetter FieldCodec<std::shared_ptr<const AudioClip>>::parse(
    const nlohmann::json& v, ParseContext& c) {
  if (!v.is_string()) throwFieldError(c, "expected a sound path");
  return constant(c.assets.clip(v.get<std::string>()));
}

}  // namespace engine
