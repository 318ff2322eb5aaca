/*
 * Builds JSON trees by keeping each value behind a pointer and moving it into its parent, so
 * nested values are not copied. A tree grows through add and set until toJson takes it out whole.
 */
#include "engine/core/dump_value.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

DumpValue::DumpValue() : value_(std::make_unique<nlohmann::json>()) {}
DumpValue::DumpValue(bool value) : value_(std::make_unique<nlohmann::json>(value)) {}
DumpValue::DumpValue(int value) : value_(std::make_unique<nlohmann::json>(value)) {}
DumpValue::DumpValue(float value) : value_(std::make_unique<nlohmann::json>(value)) {}
DumpValue::DumpValue(std::string value) : value_(std::make_unique<nlohmann::json>(std::move(value))) {}
DumpValue::DumpValue(const char* value) : value_(std::make_unique<nlohmann::json>(value)) {}
// Defaulted here, where the JSON type is complete. The move takes the pointer itself, so a
// moved-from value may only be assigned to or destroyed.
DumpValue::DumpValue(DumpValue&&) noexcept = default;
DumpValue& DumpValue::operator=(DumpValue&&) noexcept = default;
DumpValue::~DumpValue() = default;

DumpValue DumpValue::list() {
  DumpValue value;
  *value.value_ = nlohmann::json::array();
  return value;
}

DumpValue DumpValue::record() {
  DumpValue value;
  *value.value_ = nlohmann::json::object();
  return value;
}

DumpValue& DumpValue::add(DumpValue item) & {
  value_->push_back(std::move(*item.value_));
  return *this;
}

// Inside the body *this is an lvalue, so this calls the & overload, not itself.
DumpValue&& DumpValue::add(DumpValue item) && { return std::move(add(std::move(item))); }

DumpValue& DumpValue::set(const std::string& key, DumpValue value) & {
  (*value_)[key] = std::move(*value.value_);
  return *this;
}

DumpValue&& DumpValue::set(const std::string& key, DumpValue value) && {
  return std::move(set(key, std::move(value)));
}

nlohmann::json DumpValue::toJson() && { return std::move(*value_); }

}  // namespace engine
