/*
 * Keeps the settings in one map that dies with the object; writes merge into it key by key, and no
 * call here touches `reason`.
 */
#include "engine/storage/memory_settings_backend.h"

namespace engine {

std::optional<StoredSetting> MemorySettingsBackend::read(const std::string& key,
                                                         std::string& /*reason*/) const {
  auto found = values_.find(key);
  // A missing key gives monostate, not nullopt, which the store would take for a failed read.
  return StoredSetting{found == values_.end() ? StoredValue{} : found->second, {}};
}

bool MemorySettingsBackend::readAll(std::vector<StoredRow>& rows, std::string& /*reason*/) const {
  for (const auto& [key, value] : values_) rows.push_back({key, true, {value, {}}});
  return true;
}

bool MemorySettingsBackend::write(const std::map<std::string, StoredValue>& values,
                                  std::string& /*reason*/) {
  for (const auto& [key, value] : values) values_[key] = value;
  return true;
}

}  // namespace engine
