#include "engine/storage/settings_store.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

#include "engine/storage/settings_file.h"
#include "engine/storage/sqlite_statement.h"
#include "engine/storage/utf8.h"

namespace engine {

namespace {

using namespace std::string_literals;

using Stored = std::variant<std::monostate, int64_t, std::string>;

// The warning stream gets one line: newlines inside the parts become spaces.
void warnLine(std::ostream& warnings, std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  warnings << "tilvora: " << text << '\n';
  warnings.flush();
}

std::string quoted(const std::string& key) { return "\"" + escapeInvalidUtf8(key) + "\""; }

// The value in `column` when it is an integer or text; otherwise monostate, and `problem` says
// what it is.
Stored decode(const SqliteStatement& row, int column, std::string& problem) {
  switch (row.columnType(column)) {
    case SQLITE_INTEGER:
      return row.columnInt(column);
    case SQLITE_TEXT:
      return row.columnText(column);
    case SQLITE_BLOB:
      problem = "holds a blob";
      return {};
    case SQLITE_FLOAT:
      problem = "holds a real number";
      return {};
    default:
      problem = "holds no value";
      return {};
  }
}

int clampToInt(int64_t value) {
  return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

constexpr const char* kReadsAsNeverWritten = "; it reads as never written";

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, std::string location, std::ostream& warnings)
    : db_(db), location_(std::move(location)), warnings_(warnings) {}

SettingsStore::~SettingsStore() {
  std::string reason;
  if (!unsaved_.empty() && !saveUnsaved(reason)) {
    std::string keys;
    for (const std::string& key : unsaved_) keys += (keys.empty() ? "" : ", ") + quoted(key);
    warnLine(warnings_, "could not save settings to " + location_ + " (" + reason +
                            "); these changes are lost: " + keys);
  }
  sqlite3_close_v2(db_);
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory(std::ostream& warnings) {
  return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr, ":memory:", warnings));
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path,
                                                   std::ostream& warnings) {
  OpenedSettingsFile file = openSettingsFile(path);
  if (!file.warning.empty()) warnLine(warnings, file.warning);
  if (!file.db) return openInMemory(warnings);
  return std::unique_ptr<SettingsStore>(new SettingsStore(file.db, path, warnings));
}

void SettingsStore::notReadable(const std::string& key, const std::string& what) const {
  if (reportedKeys_.insert(key).second)
    warnLine(warnings_, "setting " + quoted(key) + " in " + location_ + " " + what);
}

void SettingsStore::readFailed() const {
  if (!readFailing_)
    warnLine(warnings_, "cannot read settings from " + location_ + " (" + sqlite3_errmsg(db_) +
                            "); using what this run has read or written");
  readFailing_ = true;
}

SettingsStore::Value SettingsStore::checked(const std::string& key, Value value) const {
  const std::string* text = std::get_if<std::string>(&value);
  if (!text || isValidUtf8(*text)) return value;
  notReadable(key, "holds text that is not valid UTF-8"s + kReadsAsNeverWritten);
  return {};
}

std::optional<SettingsStore::Value> SettingsStore::lookup(const std::string& key) const {
  auto known = memory_.find(key);
  if (!db_ || unsaved_.contains(key))
    return checked(key, known == memory_.end() ? Value{} : known->second);

  SqliteStatement query(db_, "SELECT value FROM settings WHERE key = ?1");
  query.bindText(1, key);
  int rc = query.step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    readFailed();
    if (known == memory_.end()) return std::nullopt;
    return checked(key, known->second);
  }
  readFailing_ = false;
  std::string problem;
  Value value = rc == SQLITE_ROW ? decode(query, 0, problem) : Value{};
  if (!problem.empty()) notReadable(key, problem + kReadsAsNeverWritten);
  memory_[key] = value;
  return checked(key, std::move(value));
}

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

void SettingsStore::set(const std::string& key, Value value) {
  memory_[key] = std::move(value);
  if (!db_) return;
  unsaved_.insert(key);
  std::string reason;
  if (saveUnsaved(reason)) {
    saveFailing_ = false;
  } else if (!saveFailing_) {
    saveFailing_ = true;
    warnLine(warnings_, "cannot save settings to " + location_ + " (" + reason +
                            "); this run keeps the changes and saves them with the next one "
                            "that can be saved");
  }
}

bool SettingsStore::saveUnsaved(std::string& reason) {
  int rc = runSql(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    SqliteStatement write(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    for (auto key = unsaved_.begin(); rc == SQLITE_OK && key != unsaved_.end(); ++key) {
      write.reset();
      write.bindText(1, *key);
      const Value& value = memory_.at(*key);
      if (const int64_t* number = std::get_if<int64_t>(&value))
        write.bindInt(2, *number);
      else
        write.bindText(2, std::get<std::string>(value));
      rc = write.step();
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
  }
  if (rc == SQLITE_OK) rc = runSql(db_, "COMMIT");
  if (rc == SQLITE_OK) {
    unsaved_.clear();
    return true;
  }
  reason = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) runSql(db_, "ROLLBACK");
  return false;
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
  std::map<std::string, Value> listed;
  if (db_) {
    SqliteStatement query(db_, "SELECT key, value FROM settings");
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
      const bool textKey = query.columnType(0) == SQLITE_TEXT;  // asked before reading it
      std::string key = query.columnText(0);
      if (!textKey) {
        notReadable(key, "has a key that is not text; it is left out of the list");
        continue;
      }
      std::string problem;
      listed[key] = decode(query, 1, problem);
      if (!problem.empty()) notReadable(key, problem + kReadsAsNeverWritten);
    }
    if (rc == SQLITE_DONE) {
      readFailing_ = false;
    } else {
      readFailed();
      listed = memory_;
    }
  } else {
    listed = memory_;
  }
  for (const std::string& key : unsaved_) listed[key] = memory_.at(key);

  std::vector<Entry> result;
  for (auto& [key, stored] : listed) {
    if (!isValidUtf8(key)) {
      notReadable(key, "has a key that is not valid UTF-8; it is left out of the list");
      continue;
    }
    Value value = checked(key, std::move(stored));
    if (int64_t* number = std::get_if<int64_t>(&value))
      result.push_back({key, *number});
    else if (std::string* text = std::get_if<std::string>(&value))
      result.push_back({key, std::move(*text)});
  }
  return result;
}

}  // namespace engine
