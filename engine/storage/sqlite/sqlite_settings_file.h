// Opening the settings database file, made ready for the store: a sound SQLite file in WAL
// journal mode with durable commits, the settings table in it, a write known to be possible.
// Opening never waits for another program: a file held by another program, or on a full disk,
// opens as it is, for reads, and the store's writer makes it ready once it can. A damaged file is
// moved aside (PATH.damaged-YYYYMMDD-HHMMSS, with -1, -2 ... when taken) and a fresh one made in
// its place.
#pragma once

#include <string>

struct sqlite3;

namespace engine {

// How long one commit of the writer waits while another connection holds the file (then it
// says so and tries again later).
inline constexpr int kSettingsBusyTimeoutMs = 5000;
// How long opening and a read wait for another connection: a moment, for its closing
// checkpoint; in WAL a lock held by a writer never holds up a read.
inline constexpr int kSettingsReadWaitMs = 50;

// The journal and commit rules and the settings table, on a connection to a settings file; an
// SQLite code (SQLITE_OK when done), whose message is then sqlite3_errmsg(db).
int prepareSettingsFile(sqlite3* db);
// Whether `code` is a trouble that passes (the file held by another program, the disk full),
// after which the file will take the writes again.
bool isPassingTrouble(int code);

struct OpenedSettingsFile {
  sqlite3* db = nullptr;  // none: the file cannot be used and settings must live in memory
  std::string warning;    // the one line to show, empty when nothing went wrong
  bool ready = false;     // prepared and writable; false: held or full for now
};

OpenedSettingsFile openSettingsFile(const std::string& path);

}  // namespace engine
