// Settings kept in memory only: a store with nothing to lose when the game ends (tests, the
// automation protocol's default). Its reads and writes never fail.
#pragma once

#include "engine/storage/settings_backend.h"

namespace engine {

class MemorySettingsBackend : public SettingsBackend {
 public:
  std::optional<StoredSetting> read(const std::string& key, std::string& reason) const override;
  bool readAll(std::vector<StoredRow>& rows, std::string& reason) const override;
  bool write(const std::map<std::string, StoredValue>& values, std::string& reason) override;

 private:
  std::map<std::string, StoredValue> values_;
};

}  // namespace engine
