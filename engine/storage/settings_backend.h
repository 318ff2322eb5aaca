// Where the settings store keeps its values: a SQLite file on the desktop and headless, memory in
// tests. A backend only reads and writes; the store above it holds the rules every place shares
// (one warning line per problem, UTF-8 checks, 32-bit reads, keeping what could not be saved).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A value as a backend holds it; monostate: nothing readable (never written, or another kind).
using StoredValue = std::variant<std::monostate, int64_t, std::string>;

// What a backend found under one key.
struct StoredSetting {
  StoredValue value;
  std::string problem;  // what a value of another kind is ("holds a blob"); empty otherwise
};

// One key of the whole listing.
struct StoredRow {
  std::string key;         // the key's bytes
  bool keyIsText = true;   // false: the key is of another kind and cannot be asked for
  StoredSetting setting;
};

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  // What is stored under key; nothing, with the reason, when it cannot be read.
  virtual std::optional<StoredSetting> read(const std::string& key, std::string& reason) const = 0;
  // Every stored key into `rows`, as far as they could be read; false, with the reason, when
  // not all of them could.
  virtual bool readAll(std::vector<StoredRow>& rows, std::string& reason) const = 0;
  // Stores every value (integers and text) at once, all of them or, false with the reason,
  // none.
  virtual bool write(const std::map<std::string, StoredValue>& values, std::string& reason) = 0;
  // From now on a write that finds the place held by another program gives up at once rather
  // than wait for it (the game is closing). Safe to call from any thread.
  virtual void stopWaiting() {}
};

}  // namespace engine
