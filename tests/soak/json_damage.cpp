/*
 * Damages a JSON text by parsing it, changing the tree and writing it out again. Where raw text
 * must go in, the tree first gets a marker string, and the marker is swapped for the raw text
 * after the dump, since the tree itself could not hold such text. The random choices are made
 * among pointers into the parsed tree. The original must be valid JSON, as json::parse throws
 * otherwise.
 */
#include "soak/json_damage.h"

#include <vector>

namespace soak {

using nlohmann::json;

namespace {

// A string no asset holds, to mark the place where raw text goes in.
const std::string kMark = "@@soak-damage@@";

// Every value inside the document (not the document itself), in a fixed order.
void collect(json& value, std::vector<json*>& out) {
  // Iterating over a number or string yields that same value once, so without this test the
  // recursion would not end.
  if (!value.is_structured()) return;
  for (json& inner : value) {
    out.push_back(&inner);
    collect(inner, out);
  }
}

// Values at any depth are equally likely. The pointer leads into `document`, so it holds only
// until the container around it changes.
json* pickValue(json& document, std::mt19937& random) {
  std::vector<json*> values;
  collect(document, values);
  if (values.empty()) return nullptr;
  return values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(random)];
}

// The document's text with every marked string replaced by `raw`.
std::string withRaw(const json& document, const std::string& raw) {
  std::string text = document.dump(1);
  const std::string quoted = "\"" + kMark + "\"";
  // The search goes on after the inserted text, so `raw` is not searched itself.
  for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + raw.size()))
    text.replace(at, quoted.size(), raw);
  return text;
}

void markNumbers(json& value) {
  if (value.is_number()) value = kMark;
  else if (value.is_structured())
    for (json& inner : value) markNumbers(inner);
}

}  // namespace

std::string replaceOneValue(const std::string& original, std::mt19937& random, const std::string& replacement) {
  json document = json::parse(original);
  json* value = pickValue(document, random);
  if (!value) return replacement;
  *value = kMark;
  return withRaw(document, replacement);
}

std::string oneValueOfAnotherType(const std::string& original, std::mt19937& random) {
  json document = json::parse(original);
  json* value = pickValue(document, random);
  if (!value) return "[]";
  // One chain, so that a string turned into a number is not then turned back into text by the next
  // test.
  if (value->is_string()) *value = 12345;
  else if (value->is_number()) *value = "a number";
  else if (value->is_boolean()) *value = "yes";
  else if (value->is_array()) *value = json{{"x", 1}};
  else if (value->is_object()) *value = json::array({1, 2, 3});
  else *value = json::array();
  return document.dump(1);
}

std::string oneKeyRemoved(const std::string& original, std::mt19937& random) {
  json document = json::parse(original);
  std::vector<json*> objects;
  if (document.is_object()) objects.push_back(&document);
  std::vector<json*> values;
  // collect leaves out the document itself, which is why it was added above.
  collect(document, values);
  for (json* value : values)
    if (value->is_object() && !value->empty()) objects.push_back(value);
  if (objects.empty()) return original;
  json& object = *objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
  // The object is drawn first and its key second, so a key in a small object is likelier to go
  // than one in a large object.
  auto key = std::next(object.begin(), std::uniform_int_distribution<long>(0, long(object.size()) - 1)(random));
  object.erase(key.key());
  return document.dump(1);
}

// Strings of digits and object keys stay: with 1e999, {"1": [2, "3"]} becomes {"1": [1e999, "3"]}.
std::string everyNumberAs(const std::string& original, const std::string& number) {
  json document = json::parse(original);
  markNumbers(document);
  return withRaw(document, number);
}

}  // namespace soak
