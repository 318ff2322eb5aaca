// The persistent key-value settings store: integers and strings under text keys, on SQLite.
//
// Every write is committed at once, so values survive a restart or a crash. A key never
// written reads as the default given. A damaged file is never fatal: it is moved aside
// (renamed beside itself), a fresh store takes its place, and one line on the warning stream
// says what happened and where the old file went. A location that cannot be written gives an
// in-memory store, again with one line of warning.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class SettingsStore {
 public:
  // The store in the file at `path`, created when missing.
  static std::unique_ptr<SettingsStore> open(const std::string& path, std::ostream& warnings);
  // A fresh store that lives in memory only (tests, the automation protocol's default).
  static std::unique_ptr<SettingsStore> openInMemory();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The integer under key; `fallback` when the key was never written or holds a string.
  int getInt(const std::string& key, int fallback = 0) const;
  void setInt(const std::string& key, int value);
  // The string under key; `fallback` when the key was never written or holds an integer.
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;

  struct Entry {
    std::string key;
    std::variant<int64_t, std::string> value;
  };
  // Every stored key with its value, sorted by key.
  std::vector<Entry> entries() const;
  // The file in use, or ":memory:".
  const std::string& location() const { return location_; }

 private:
  SettingsStore(sqlite3* db, std::string location);
  sqlite3* db_;
  std::string location_;
};

}  // namespace engine
