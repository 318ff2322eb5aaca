// The settings kept in a SQLite file (desktop and headless), and SettingsStore::open on it. The
// web build has no SQLite: it leaves this folder out and opens its store on the localStorage
// backend beside it (engine/storage/local_storage/).
#include <sqlite3.h>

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

class SqliteSettingsBackend : public SettingsBackend {
 public:
  // Takes over `db`, a file made ready by openSettingsFile.
  explicit SqliteSettingsBackend(sqlite3* db) : db_(db) {}
  ~SqliteSettingsBackend() override { sqlite3_close_v2(db_); }
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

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
  sqlite3* db_;
};

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path,
                                                   std::ostream& warnings) {
  OpenedSettingsFile file = openSettingsFile(path);
  if (!file.warning.empty()) warnSettingsLine(warnings, file.warning);
  if (!file.db) return openInMemory(warnings);
  return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file.db), path,
                                         warnings);
}

}  // namespace engine
