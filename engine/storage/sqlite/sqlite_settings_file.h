// Opening the settings database file, made ready for the store: a sound SQLite file in WAL
// journal mode with durable commits, the settings table in it, a write known to be possible,
// and a wait for other programs holding it. A damaged file is moved aside
// (PATH.damaged-YYYYMMDD-HHMMSS, with -1, -2 ... when taken) and a fresh one made in its place.
#pragma once

#include <string>

struct sqlite3;

namespace engine {

// How long a write or read waits while another connection holds the file.
inline constexpr int kSettingsBusyTimeoutMs = 5000;

struct OpenedSettingsFile {
  sqlite3* db = nullptr;  // none: the file cannot be used and settings must live in memory
  std::string warning;    // the one line to show, empty when nothing went wrong
};

OpenedSettingsFile openSettingsFile(const std::string& path);

}  // namespace engine
