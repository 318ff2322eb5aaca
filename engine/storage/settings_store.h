// The persistent key-value settings store: integers and strings under text keys, kept by a
// backend (settings_backend.h): a SQLite file on the desktop and headless, or memory only.
//
// Every write goes to the store's writer (settings_writer.h), which commits the writes in their
// order, durably: in memory and in the browser at once, before the write returns; on a SQLite
// file on a thread of its own, so that no frame waits for the disk or for another game or
// program holding the file (WAL: reads never wait for a writer, and the writer waits for
// another's commit a few seconds at a time, as long as it must). A written value reads back at
// once. A write survives a restart or a crash once the writer has committed it, which
// waitForWriter() waits for (the automation protocol answers only then). The store keeps in
// memory what it has read and written this run:
//  - a write that cannot be committed yet is said once on the warning stream and kept; reads
//    see it, and the writer tries it again until it is saved, or when the store closes, for a
//    second or two at most (a line names what is lost if even that fails); a file that is held
//    or full when the game starts is the same: the run's writes reach it once it takes them;
//  - a read that fails is said once on the warning stream and answered from memory; a key
//    this run has not seen then reads as unknown (tryGetInt) rather than as never written.
// A stored integer beyond 32 bits reads clamped to the int range. A value of another kind (a
// blob, a real number, text read as an integer or the other way round, text that is not valid
// UTF-8) reads as absent, with one line per key on the warning stream.
//
// A damaged file is never fatal: it is moved aside, a fresh store takes its place, and one line
// says what happened and where the old file went. A location that cannot be written gives an
// in-memory store, again with one line.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/settings_backend.h"
#include "engine/storage/settings_writer.h"
#include "engine/storage/warning_sink.h"

namespace engine {

class SettingsStore {
 public:
  // The store in the file at `path`, created when missing. `warnings` must outlive the store.
  // Defined by the build's file backend: storage/sqlite/ on the desktop and headless,
  // storage/local_storage/ in the web build.
  static std::unique_ptr<SettingsStore> open(const std::string& path, const WarningSink& warnings);
  // A fresh store that lives in memory only (tests, the automation protocol's default).
  static std::unique_ptr<SettingsStore> openInMemory(const WarningSink& warnings = WarningSink());
  // A store on `backend`, written at once, named `location` in its lines. `warnings` must
  // outlive the store.
  SettingsStore(std::unique_ptr<SettingsBackend> backend, std::string location,
                WarningSink warnings);
  // A store that reads through `reads` and writes through `writes` on the writer's own thread.
  SettingsStore(std::unique_ptr<SettingsBackend> reads, std::unique_ptr<SettingsBackend> writes,
                std::string location, WarningSink warnings);
  // Saves what could not be saved yet, trying for kClosingGrace at most.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The integer under key; `fallback` when the key was never written or holds no integer.
  int getInt(const std::string& key, int fallback = 0) const;
  // As getInt, but nothing when the file cannot be read and this run has neither read nor
  // written the key: what is stored is unknown, which is not the same as never written.
  std::optional<int> tryGetInt(const std::string& key, int fallback = 0) const;
  void setInt(const std::string& key, int value);
  // The string under key; `fallback` when the key was never written or holds no valid text.
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setString(const std::string& key, const std::string& value);
  // Whether the key holds a value that getInt or getString can read.
  bool hasKey(const std::string& key) const;
  // How many writes this store has taken this run. A value read reads the same again while the
  // count stands still, so what the game reads every frame may be kept until the count moves.
  uint64_t writeCount() const { return writeCount_; }

  struct Entry {
    std::string key;
    std::variant<int64_t, std::string> value;
  };
  // Every readable key with its value (integers as stored, text always valid UTF-8), sorted by
  // key; an entry that cannot be read is left out with a line on the warning stream.
  std::vector<Entry> entries() const;
  // The file in use, or ":memory:" for a store in memory only.
  const std::string& location() const { return location_; }

  // Returns once every write so far has been committed, or tried and said to fail.
  void waitForWriter();
  // How many keys this run wrote that are not committed yet.
  size_t uncommittedCount() const;
  // Tries the writes that could not be saved once more, now (the browser's page is being
  // hidden, and this may be its last moment).
  void saveNow();

  // How long closing the store tries to save what it still holds.
  static constexpr std::chrono::milliseconds kClosingGrace{1500};

 private:
  // What a key holds as far as this store knows; monostate: nothing readable.
  using Value = StoredValue;

  // The value under key, or nothing when it cannot be told.
  std::optional<Value> lookup(const std::string& key) const;
  // `value` when it is readable; text that is not valid UTF-8 is not, and is said once per key.
  Value checked(const std::string& key, Value value) const;
  // One line, once per key: the setting under key `what` (what is wrong and what follows).
  void notReadable(const std::string& key, const std::string& what) const;
  // One line, once until a read works again.
  void readFailed(const std::string& reason) const;
  void set(const std::string& key, Value value);
  // One line on the warning stream, from either thread.
  void say(const std::string& line) const;

  std::unique_ptr<SettingsBackend> backend_;       // reads, and writes when written at once
  std::unique_ptr<SettingsBackend> writeBackend_;  // the writer's thread's, or none
  std::string location_;
  WarningSink warnings_;
  mutable std::mutex warningsMutex_;
  std::unique_ptr<SettingsWriter> writer_;
  mutable std::map<std::string, Value> memory_;  // what this run has read or written
  uint64_t writeCount_ = 0;
  mutable bool readFailing_ = false;             // the last read failed and was reported
  mutable std::set<std::string> reportedKeys_;   // keys already said to be unreadable
};

}  // namespace engine
