#include "engine/storage/settings_store.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMemory = ":memory:";
constexpr int kBusyTimeoutMs = 2000;

// One prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db) rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  int prepareCode() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

  void bindText(int index, const std::string& text) {
    if (stmt_)
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void bindInt(int index, int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, value);
  }
  // SQLITE_ROW, SQLITE_DONE or an error code; a statement that failed to prepare gives its
  // prepare error.
  int step() { return stmt_ ? sqlite3_step(stmt_) : (rc_ == SQLITE_OK ? SQLITE_MISUSE : rc_); }

  std::string columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_MISUSE;
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// How an attempt to open a file went.
enum class Outcome { Ok, Damaged, Unusable };

struct Attempt {
  sqlite3* db = nullptr;
  Outcome outcome = Outcome::Ok;
  std::string reason;  // why it is damaged or unusable
};

bool isDamageCode(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs one statement to completion; SQLITE_OK or the failing code, with its message in `reason`.
int run(sqlite3* db, const char* sql, std::string& reason) {
  Statement statement(db, sql);
  int rc;
  while ((rc = statement.step()) == SQLITE_ROW) {
  }
  if (rc == SQLITE_DONE) return SQLITE_OK;
  reason = sqlite3_errmsg(db);
  return rc;
}

Attempt failed(Attempt attempt, int code, std::string reason) {
  sqlite3_close_v2(attempt.db);
  attempt.db = nullptr;
  attempt.outcome = isDamageCode(code) ? Outcome::Damaged : Outcome::Unusable;
  attempt.reason = std::move(reason);
  return attempt;
}

// Opens the file, checks it is a sound database, makes the table and checks it can be written.
Attempt tryOpen(const std::string& path) {
  Attempt attempt;
  int rc = sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = attempt.db ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(rc);
    return failed(std::move(attempt), rc, std::move(reason));
  }
  sqlite3_extended_result_codes(attempt.db, 1);
  sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);

  {
    Statement check(attempt.db, "PRAGMA quick_check(1)");
    rc = check.step();
    if (rc == SQLITE_ROW) {
      std::string verdict = check.columnText(0);
      if (verdict != "ok") return failed(std::move(attempt), SQLITE_CORRUPT, verdict);
    } else if (rc != SQLITE_DONE) {
      return failed(std::move(attempt), rc, sqlite3_errmsg(attempt.db));
    }
  }

  std::string reason;
  if ((rc = run(attempt.db, kCreateTable, reason)) != SQLITE_OK)
    return failed(std::move(attempt), rc, std::move(reason));

  // A write that is rolled back: finds a read-only file or a folder where the journal cannot be
  // made, which opening and reading alone do not.
  if ((rc = run(attempt.db, "BEGIN IMMEDIATE", reason)) != SQLITE_OK)
    return failed(std::move(attempt), rc, std::move(reason));
  rc = run(attempt.db, "INSERT OR REPLACE INTO settings(key, value) VALUES('', 0)", reason);
  std::string ignored;
  if (!sqlite3_get_autocommit(attempt.db)) run(attempt.db, "ROLLBACK", ignored);
  if (rc != SQLITE_OK) return failed(std::move(attempt), rc, std::move(reason));
  return attempt;
}

sqlite3* openMemoryDatabase() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(kMemory, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    sqlite3_close_v2(db);
    return nullptr;
  }
  std::string ignored;
  run(db, kCreateTable, ignored);
  return db;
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

// The warning stream gets one line: newlines inside the parts become spaces.
void warnLine(std::ostream& warnings, std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  warnings << "tilvora: " << text << '\n';
  warnings.flush();
}

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, std::string location)
    : db_(db), location_(std::move(location)) {}

SettingsStore::~SettingsStore() { sqlite3_close_v2(db_); }

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(openMemoryDatabase(), kMemory));
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path,
                                                   std::ostream& warnings) {
  auto inMemory = [&](const std::string& what) {
    warnLine(warnings, what + "; using settings in memory that will not be kept");
    return openInMemory();
  };
  auto onFile = [&](sqlite3* db) {
    return std::unique_ptr<SettingsStore>(new SettingsStore(db, path));
  };
  std::string cannotUse = "cannot use settings file " + path;
  if (path.empty() || path == kMemory) return inMemory("no settings file was given");

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return inMemory(cannotUse + " (cannot create folder " + parent.string() + ": " +
                            ec.message() + ")");
  }
  if (fs::is_directory(path, ec)) return inMemory(cannotUse + " (it is a folder)");

  Attempt attempt = tryOpen(path);
  if (attempt.outcome == Outcome::Ok) return onFile(attempt.db);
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
  if (fresh.outcome != Outcome::Ok)
    return inMemory(damaged + ", but a fresh file could not be made (" + fresh.reason + ")");
  warnLine(warnings, damaged + " and started fresh settings");
  return onFile(fresh.db);
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
  Statement query(db_, "SELECT value FROM settings WHERE key = ?1");
  query.bindText(1, key);
  if (query.step() != SQLITE_ROW || sqlite3_column_type(query.get(), 0) != SQLITE_INTEGER)
    return fallback;
  sqlite3_int64 value = sqlite3_column_int64(query.get(), 0);
  if (value < INT_MIN || value > INT_MAX) return fallback;
  return static_cast<int>(value);
}

void SettingsStore::setInt(const std::string& key, int value) {
  Statement write(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
  write.bindText(1, key);
  write.bindInt(2, value);
  write.step();
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
  Statement query(db_, "SELECT value FROM settings WHERE key = ?1");
  query.bindText(1, key);
  if (query.step() != SQLITE_ROW || sqlite3_column_type(query.get(), 0) != SQLITE_TEXT)
    return fallback;
  return query.columnText(0);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
  Statement write(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
  write.bindText(1, key);
  write.bindText(2, value);
  write.step();
}

bool SettingsStore::hasKey(const std::string& key) const {
  Statement query(db_, "SELECT 1 FROM settings WHERE key = ?1");
  query.bindText(1, key);
  return query.step() == SQLITE_ROW;
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
  std::vector<Entry> result;
  Statement query(db_, "SELECT key, value FROM settings ORDER BY key");
  while (query.step() == SQLITE_ROW) {
    Entry entry{query.columnText(0), int64_t{0}};
    if (sqlite3_column_type(query.get(), 1) == SQLITE_INTEGER)
      entry.value = static_cast<int64_t>(sqlite3_column_int64(query.get(), 1));
    else
      entry.value = query.columnText(1);
    result.push_back(std::move(entry));
  }
  return result;
}

}  // namespace engine
