// One prepared SQLite statement, finalized when it goes out of scope.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace engine {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~SqliteStatement() { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void bindText(int index, const std::string& text) {
    if (stmt_) sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void bindInt(int index, int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, value);
  }
  // SQLITE_ROW, SQLITE_DONE or an error code; a statement that failed to prepare gives its
  // prepare error.
  int step() { return stmt_ ? sqlite3_step(stmt_) : rc_; }
  // Ready to be stepped again, bindings kept.
  void reset() {
    if (stmt_) sqlite3_reset(stmt_);
  }

  int columnType(int column) const { return sqlite3_column_type(stmt_, column); }
  int64_t columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
  // The column's bytes as they are stored (text or blob).
  std::string columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs one statement to completion: SQLITE_OK or the failing code, whose message is then
// sqlite3_errmsg(db).
inline int runSql(sqlite3* db, const char* sql) {
  SqliteStatement statement(db, sql);
  int rc;
  while ((rc = statement.step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine
