// Damage to a JSON document by its structure: one value chosen at random, or every value of a
// type, replaced; the result is text, so it may hold what no JSON writer would write (numbers
// beyond any range, bytes that are not UTF-8, nesting deeper than any parser allows).
#pragma once

#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace soak {

// The text of `original` with one value, chosen by `random`, replaced by `replacement` (raw
// JSON text, written as it is). The document itself when it has no inner value.
std::string replaceOneValue(const std::string& original, std::mt19937& random, const std::string& replacement);

// The text of `original` with one value, chosen by `random`, of another type.
std::string oneValueOfAnotherType(const std::string& original, std::mt19937& random);

// The text of `original` with one key, chosen by `random`, left out of its object.
std::string oneKeyRemoved(const std::string& original, std::mt19937& random);

// The text of `original` with every number written as `number` (raw JSON text).
std::string everyNumberAs(const std::string& original, const std::string& number);

}  // namespace soak
