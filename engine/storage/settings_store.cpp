/*
 * Answers each read from three layers in turn: the value still waiting in the writer, then the
 * backend, then, when the backend fails, what this run remembers in memory_. A write goes to
 * memory_ and to the writer, which commits it on its own schedule. Values stay in the backend's
 * variant form until a getter picks a kind, and whatever cannot be read as that kind falls to the
 * caller's fallback. memory_, readFailing_ and reportedKeys_ change even in const reads and have
 * no lock, so one thread at a time may use the store; say() alone is also reached from the
 * writer's thread.
 */
#include "engine/storage/settings_store.h"

#include <climits>
#include <utility>

#include "engine/storage/memory_settings_backend.h"
#include "engine/storage/settings_warning.h"
#include "engine/storage/utf8.h"

namespace engine {

namespace {

using namespace std::string_literals;

std::string quoted(const std::string& key) { return "\"" + escapeInvalidUtf8(key) + "\""; }

// Compares while still 64 bits wide, since the cast must not see a value outside int: 3000000000
// comes back as 2147483647.
int clampToInt(int64_t value) {
  return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

constexpr const char* kReadsAsNeverWritten = "; it reads as never written";

}  // namespace

// Members are built in the header's order, so backend_, location_, warnings_ and warningsMutex_
// exist before the writer whose callback uses them; keep writer_ below them there.
SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend, std::string location,
                             WarningSink warnings)
    : backend_(std::move(backend)),
      location_(std::move(location)),
      warnings_(std::move(warnings)),
      writer_(std::make_unique<SettingsWriter>(*backend_, SettingsWriter::Mode::AtOnce, location_,
                                               [this](const std::string& line) { say(line); })) {}

// Reading and writing get separate backend objects because the writer's thread may be inside a
// write while this side reads.
SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> reads,
                             std::unique_ptr<SettingsBackend> writes, std::string location,
                             WarningSink warnings)
    : backend_(std::move(reads)),
      writeBackend_(std::move(writes)),
      location_(std::move(location)),
      warnings_(std::move(warnings)),
      writer_(std::make_unique<SettingsWriter>(*writeBackend_, SettingsWriter::Mode::Background,
                                               location_,
                                               [this](const std::string& line) { say(line); })) {}

SettingsStore::~SettingsStore() {
  std::string reason;
  // Closing first, in the destructor's body, ends any writer's thread while the members that say()
  // uses are still alive.
  const std::map<std::string, Value> lost = writer_->close(kClosingGrace, reason);
  if (!lost.empty()) {
    std::string keys;
    for (const auto& [key, value] : lost) keys += (keys.empty() ? "" : ", ") + quoted(key);
    say("could not save settings to " + location_ + " (" + reason + "); these changes are lost: " + keys);
  }
}

void SettingsStore::say(const std::string& line) const {
  std::lock_guard<std::mutex> hold(warningsMutex_);
  warnSettingsLine(warnings_, line);
}

void SettingsStore::waitForWriter() { writer_->waitUntilTried(); }

size_t SettingsStore::uncommittedCount() const { return writer_->waitingCount(); }

void SettingsStore::saveNow() { writer_->retryNow(); }

std::unique_ptr<SettingsStore> SettingsStore::openInMemory(const WarningSink& warnings) {
  return std::make_unique<SettingsStore>(std::make_unique<MemorySettingsBackend>(), ":memory:",
                                         warnings);
}

void SettingsStore::notReadable(const std::string& key, const std::string& what) const {
  // insert().second is true the first time a key comes in, so a second, different problem under
  // the same key stays silent.
  if (reportedKeys_.insert(key).second) say("setting " + quoted(key) + " in " + location_ + " " + what);
}

void SettingsStore::readFailed(const std::string& reason) const {
  if (!readFailing_)
    say("cannot read settings from " + location_ + " (" + reason + "); using what this run has read or written");
  readFailing_ = true;
}

// Integers and monostate pass through untouched; text that fails the check becomes an empty Value,
// which is monostate.
SettingsStore::Value SettingsStore::checked(const std::string& key, Value value) const {
  const std::string* text = std::get_if<std::string>(&value);
  if (!text || isValidUtf8(*text)) return value;
  notReadable(key, "holds text that is not valid UTF-8"s + kReadsAsNeverWritten);
  return {};
}

// Has three outcomes: nullopt when the stored state is unknown, monostate when nothing readable is
// there, or the value itself.
std::optional<SettingsStore::Value> SettingsStore::lookup(const std::string& key) const {
  // Asked before the backend: a write the writer commits in between is in the backend by then.
  if (std::optional<Value> waiting = writer_->waiting(key)) return checked(key, std::move(*waiting));

  std::string reason;
  std::optional<StoredSetting> stored = backend_->read(key, reason);
  if (!stored) {
    readFailed(reason);
    auto known = memory_.find(key);
    // A key read earlier as absent is in memory_ as monostate, so it still answers as never
    // written here rather than as unknown.
    if (known == memory_.end()) return std::nullopt;
    return checked(key, known->second);
  }
  readFailing_ = false;
  if (!stored->problem.empty()) notReadable(key, stored->problem + kReadsAsNeverWritten);
  // Copied before the next line moves the value away, and kept unchecked, so the fallback above
  // has to check it again.
  memory_[key] = stored->value;
  return checked(key, std::move(stored->value));
}

// Monostate takes the fallback without a line here, because lookup has already reported any
// problem behind it.
std::optional<int> SettingsStore::tryGetInt(const std::string& key, int fallback) const {
  std::optional<Value> value = lookup(key);
  if (!value) return std::nullopt;
  if (const int64_t* number = std::get_if<int64_t>(&*value)) return clampToInt(*number);
  if (std::holds_alternative<std::string>(*value))
    notReadable(key, "holds text where a number is read"s + kReadsAsNeverWritten);
  return fallback;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
  return tryGetInt(key, fallback).value_or(fallback);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
  std::optional<Value> value = lookup(key);
  if (!value) return fallback;
  if (std::string* text = std::get_if<std::string>(&*value)) return std::move(*text);
  if (std::holds_alternative<int64_t>(*value))
    notReadable(key, "holds a number where text is read"s + kReadsAsNeverWritten);
  return fallback;
}

bool SettingsStore::hasKey(const std::string& key) const {
  std::optional<Value> value = lookup(key);
  return value && !std::holds_alternative<std::monostate>(*value);
}

void SettingsStore::setInt(const std::string& key, int value) { set(key, int64_t{value}); }

void SettingsStore::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

// The count moves even when the same value is written again. memory_ takes its copy before the
// move, and needs one because the writer drops a key once it is committed, after which a failing
// read has nowhere else to look.
void SettingsStore::set(const std::string& key, Value value) {
  ++writeCount_;
  memory_[key] = value;
  writer_->write(key, std::move(value));
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
  // Taken before the backend is read, as in lookup.
  const std::map<std::string, Value> waiting = writer_->allWaiting();
  // The map's key order gives the result its sorting.
  std::map<std::string, Value> listed;
  std::vector<StoredRow> rows;
  std::string reason;
  const bool complete = backend_->readAll(rows, reason);
  for (StoredRow& row : rows) {
    if (!row.keyIsText) {
      notReadable(row.key, "has a key that is not text; it is left out of the list");
      continue;
    }
    listed[row.key] = std::move(row.setting.value);
    if (!row.setting.problem.empty())
      notReadable(row.key, row.setting.problem + kReadsAsNeverWritten);
  }
  if (complete) {
    readFailing_ = false;
  } else {
    readFailed(reason);
    // A listing that broke off is dropped whole, rows already read included, and what this run
    // knows replaces it.
    listed = memory_;
  }
  // Waiting values are newer than the backend's: a row with 3 and a waiting 5 under the same key
  // is listed as 5.
  for (const auto& [key, value] : waiting) listed[key] = value;

  std::vector<Entry> result;
  for (auto& [key, stored] : listed) {
    if (!isValidUtf8(key)) {
      notReadable(key, "has a key that is not valid UTF-8; it is left out of the list");
      continue;
    }
    // A value that comes back as monostate matches neither branch below and so is left out.
    Value value = checked(key, std::move(stored));
    if (int64_t* number = std::get_if<int64_t>(&value))
      result.push_back({key, *number});
    else if (std::string* text = std::get_if<std::string>(&value))
      result.push_back({key, std::move(*text)});
  }
  return result;
}

}  // namespace engine
