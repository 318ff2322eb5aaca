#include "engine/assets/field_codecs.h"

namespace engine {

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

}  // namespace engine
