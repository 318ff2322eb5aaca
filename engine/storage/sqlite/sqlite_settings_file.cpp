#include "engine/storage/sqlite/sqlite_settings_file.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/storage/sqlite/sqlite_statement.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// How an attempt to open a file went: NotYet, opened but held or full for now.
enum class Outcome { Ok, NotYet, Damaged, Unusable };

struct Attempt {
  sqlite3* db = nullptr;
  Outcome outcome = Outcome::Ok;
  std::string reason;  // why it is damaged or unusable
};

bool isDamageCode(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Attempt failed(Attempt attempt, int code, std::string reason) {
  if (isPassingTrouble(code)) {
    attempt.outcome = Outcome::NotYet;
    return attempt;
  }
  sqlite3_close_v2(attempt.db);
  attempt.db = nullptr;
  attempt.outcome = isDamageCode(code) ? Outcome::Damaged : Outcome::Unusable;
  attempt.reason = std::move(reason);
  return attempt;
}

// Opens the file, checks it is a sound database, sets the journal and makes the table, and
// checks it can be written.
Attempt tryOpen(const std::string& path) {
  Attempt attempt;
  int rc = sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = attempt.db ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(rc);
    return failed(std::move(attempt), rc, std::move(reason));
  }
  sqlite3_extended_result_codes(attempt.db, 1);
  sqlite3_busy_timeout(attempt.db, kSettingsReadWaitMs);

  {
    SqliteStatement check(attempt.db, "PRAGMA quick_check(1)");
    rc = check.step();
    if (rc == SQLITE_ROW) {
      std::string verdict = check.columnText(0);
      if (verdict != "ok") return failed(std::move(attempt), SQLITE_CORRUPT, verdict);
    } else if (rc != SQLITE_DONE) {
      return failed(std::move(attempt), rc, sqlite3_errmsg(attempt.db));
    }
  }

  if ((rc = prepareSettingsFile(attempt.db)) != SQLITE_OK)
    return failed(std::move(attempt), rc, sqlite3_errmsg(attempt.db));

  // A write that is rolled back: finds a read-only file or a folder where the journal cannot be
  // made, which opening and reading alone do not.
  if ((rc = runSql(attempt.db, "BEGIN IMMEDIATE")) != SQLITE_OK)
    return failed(std::move(attempt), rc, sqlite3_errmsg(attempt.db));
  rc = runSql(attempt.db, "INSERT OR REPLACE INTO settings(key, value) VALUES('', 0)");
  std::string reason = sqlite3_errmsg(attempt.db);
  if (!sqlite3_get_autocommit(attempt.db)) runSql(attempt.db, "ROLLBACK");
  if (rc != SQLITE_OK) return failed(std::move(attempt), rc, std::move(reason));
  return attempt;
}

// Anything there, or a name that cannot be checked.
bool pathTaken(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// `<path>.damaged-YYYYMMDD-HHMMSS`, with -1, -2 ... added while the name is taken; empty when
// no name is free.
std::string freeDamagedName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  for (int n = 1; n <= 1000; ++n) {
    if (!pathTaken(name) && !pathTaken(name + "-journal") && !pathTaken(name + "-wal"))
      return name;
    name = base + "-" + std::to_string(n);
  }
  return {};
}

}  // namespace

int prepareSettingsFile(sqlite3* db) {
  // WAL lets another game read while this one writes, and writers only wait for each other's
  // short commits; FULL makes every commit reach the disk before it counts as done.
  int rc = SQLITE_OK;
  for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kCreateTable})
    if ((rc = runSql(db, sql)) != SQLITE_OK) break;
  return rc;
}

bool isPassingTrouble(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL;
}

OpenedSettingsFile openSettingsFile(const std::string& path) {
  auto inMemory = [](const std::string& what) {
    return OpenedSettingsFile{nullptr, what + "; using settings in memory that will not be kept"};
  };
  if (path.empty() || path == ":memory:") return inMemory("no settings file was given");
  std::string cannotUse = "cannot use settings file " + path;

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return inMemory(cannotUse + " (cannot create folder " + parent.string() + ": " +
                            ec.message() + ")");
  }
  if (fs::is_directory(path, ec)) return inMemory(cannotUse + " (it is a folder)");

  Attempt attempt = tryOpen(path);
  if (attempt.outcome == Outcome::Ok || attempt.outcome == Outcome::NotYet)
    return {attempt.db, "", attempt.outcome == Outcome::Ok};
  if (attempt.outcome == Outcome::Unusable) return inMemory(cannotUse + " (" + attempt.reason + ")");

  // Damaged: the file and any journal beside it go aside under a new name; nothing is deleted.
  std::string damaged = "settings file " + path + " was damaged (" + attempt.reason + ")";
  std::string moved = freeDamagedName(path);
  if (moved.empty())
    ec = std::make_error_code(std::errc::file_exists);
  else
    fs::rename(path, moved, ec);
  if (ec) return inMemory(damaged + " and could not be moved aside (" + ec.message() + ")");
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::error_code ignored;
    if (pathTaken(path + suffix)) fs::rename(path + suffix, moved + suffix, ignored);
  }
  damaged += "; moved it to " + moved;

  Attempt fresh = tryOpen(path);
  if (fresh.outcome != Outcome::Ok && fresh.outcome != Outcome::NotYet)
    return inMemory(damaged + ", but a fresh file could not be made (" + fresh.reason + ")");
  return {fresh.db, damaged + " and started fresh settings", fresh.outcome == Outcome::Ok};
}

}  // namespace engine
