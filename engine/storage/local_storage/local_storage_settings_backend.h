// The settings kept in the browser's localStorage (the web build's backend; the desktop's is the
// SQLite file's, in storage/sqlite/ beside this folder): each key under "tilvora:" + key, its
// value a short tagged text ("i:123" for an integer, "s:text" for text) so the two kinds stay
// apart.
// localStorage is synchronous, so a write is committed the moment it returns; when the browser
// refuses (storage full or switched off) the write answers false with the browser's reason and
// puts back what it had already changed, so a batch is stored whole or not at all. Every
// problem (storage full, refused, a value that cannot be read) is also told to the page, which
// says it once on screen (Module.tilvoraStorageTrouble).
#pragma once

#include "engine/storage/settings_backend.h"

namespace engine {

class LocalStorageSettingsBackend : public SettingsBackend {
 public:
  // Whether this page has a localStorage it may use (Node.js has none; a browser may refuse it).
  static bool available();

  std::optional<StoredSetting> read(const std::string& key, std::string& reason) const override;
  bool readAll(std::vector<StoredRow>& rows, std::string& reason) const override;
  bool write(const std::map<std::string, StoredValue>& values, std::string& reason) override;
};

}  // namespace engine
