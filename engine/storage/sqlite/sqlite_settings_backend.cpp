// The settings kept in a SQLite file (desktop and headless), and SettingsStore::open on it. The
// web build has no SQLite: it leaves this folder out and opens its store on the localStorage
// backend beside it (engine/storage/local_storage/).
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/storage/settings_store.h"
#include "engine/storage/settings_warning.h"
#include "engine/storage/sqlite/sqlite_settings_file.h"
#include "engine/storage/sqlite/sqlite_statement.h"

namespace engine {

namespace {

// The value in `column` when it is an integer or text; otherwise nothing, and what it is.
StoredSetting decode(const SqliteStatement& row, int column) {
  switch (row.columnType(column)) {
    case SQLITE_INTEGER:
      return {row.columnInt(column), {}};
    case SQLITE_TEXT:
      return {row.columnText(column), {}};
    case SQLITE_BLOB:
      return {{}, "holds a blob"};
    case SQLITE_FLOAT:
      return {{}, "holds a real number"};
    default:
      return {{}, "holds no value"};
  }
}

// One connection to the settings file, used on one thread: the game's, for reads, or the
// writer's, for writes. A connection whose file was held or full when it opened is made ready
// at its next use.
class SqliteSettingsBackend : public SettingsBackend {
 public:
  // Takes over `db`, a file opened by openSettingsFile, for the game's reads.
  explicit SqliteSettingsBackend(sqlite3* db) : db_(db) {}
  // The writer's connection to `path`, opened at its first write on the writer's thread; each
  // commit waits up to kSettingsBusyTimeoutMs for another program holding the file. A file
  // that opening could not make ready (`fileReady` false) is prepared at the first write that
  // can.
  SqliteSettingsBackend(std::string path, bool fileReady)
      : path_(std::move(path)), fileReady_(fileReady) {}
  ~SqliteSettingsBackend() override { sqlite3_close_v2(db_); }
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  void stopWaiting() override { stopWaiting_ = true; }

  std::optional<StoredSetting> read(const std::string& key, std::string& reason) const override {
    SqliteStatement query(db_, "SELECT value FROM settings WHERE key = ?1");
    query.bindText(1, key);
    int rc = query.step();
    if (rc == SQLITE_ROW) return decode(query, 0);
    if (rc == SQLITE_DONE) return StoredSetting{};
    reason = sqlite3_errmsg(db_);
    return std::nullopt;
  }

  bool readAll(std::vector<StoredRow>& rows, std::string& reason) const override {
    SqliteStatement query(db_, "SELECT key, value FROM settings");
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
      const bool textKey = query.columnType(0) == SQLITE_TEXT;  // asked before reading it
      rows.push_back({query.columnText(0), textKey, decode(query, 1)});
    }
    if (rc == SQLITE_DONE) return true;
    reason = sqlite3_errmsg(db_);
    return false;
  }

  // One transaction, committed durably before it returns.
  bool write(const std::map<std::string, StoredValue>& values, std::string& reason) override {
    if (!ready(reason)) return false;
    int rc = runSql(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
      SqliteStatement write(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
      for (auto entry = values.begin(); rc == SQLITE_OK && entry != values.end(); ++entry) {
        write.reset();
        write.bindText(1, entry->first);
        if (const int64_t* number = std::get_if<int64_t>(&entry->second))
          write.bindInt(2, *number);
        else
          write.bindText(2, std::get<std::string>(entry->second));
        rc = write.step();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
      }
    }
    if (rc == SQLITE_OK) rc = runSql(db_, "COMMIT");
    if (rc == SQLITE_OK) return true;
    reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) runSql(db_, "ROLLBACK");
    return false;
  }

 private:
  static constexpr int kWaitStepMs = 5;

  // Another program holds the file: wait a step, up to the commit's limit, unless the game is
  // closing.
  static int waitForOther(void* self, int steps) {
    auto* backend = static_cast<SqliteSettingsBackend*>(self);
    if (backend->stopWaiting_ || steps * kWaitStepMs >= kSettingsBusyTimeoutMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(kWaitStepMs));
    return 1;
  }

  // The writer's connection open and the file prepared; false with the reason while it cannot be.
  bool ready(std::string& reason) {
    if (!db_) {
      int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
      }
      sqlite3_extended_result_codes(db_, 1);
      sqlite3_busy_handler(db_, waitForOther, this);
    }
    if (prepared_) return true;
    // Durable commits are a rule of each connection; the table is the file's, made only where
    // opening could not make it (a table renamed away meanwhile is trouble, not a fresh start).
    const int rc = fileReady_ ? runSql(db_, "PRAGMA synchronous = FULL") : prepareSettingsFile(db_);
    if (rc != SQLITE_OK) {
      reason = sqlite3_errmsg(db_);
      return false;
    }
    prepared_ = true;
    return true;
  }

  std::string path_;        // the writer's file; empty for the game's reads
  bool fileReady_ = true;   // opening prepared the file
  sqlite3* db_ = nullptr;
  bool prepared_ = false;   // the writer's connection is ready to write
  std::atomic<bool> stopWaiting_ = false;
};

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path,
                                                   const WarningSink& warnings) {
  OpenedSettingsFile file = openSettingsFile(path);
  if (!file.warning.empty()) warnSettingsLine(warnings, file.warning);
  if (!file.db) return openInMemory(warnings);
  return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file.db),
                                         std::make_unique<SqliteSettingsBackend>(path, file.ready), path,
                                         warnings);
}

}  // namespace engine
