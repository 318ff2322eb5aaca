/*
 * Checks that the settings store keeps integers and strings by key, in memory and across closing
 * and reopening a file, and that it still gives a working store when the file is missing, damaged,
 * locked or failing. Table-driven cases prepare a folder or a backend, run writes and reads
 * through the store, then compare the entries, the warning text and the files left behind. A
 * second SQLite connection plays another program on the same file, and a memory backend with a
 * failure switch repeats the rules without SQLite. Warnings go to a string stream that has to
 * outlive its store, since closing can still report lost changes.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/storage/memory_settings_backend.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using engine::SettingsStore;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  // The clock ticks and a random number together keep test processes running side by side out of
  // one another's folders.
  TempDir() {
    std::random_device seed;
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::temp_directory_path() /
            ("tilvora-settings-test-" + std::to_string(ticks) + "-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    // Tests declare their TempDir before the store, so the store is destroyed first and has let go
    // of its files by now.
    fs::remove_all(path_, ec);
  }
  // A copy would remove the folder a second time, possibly while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Binary mode keeps the bytes exact on systems that translate line ends, which the comparison of a
// moved file with its original needs. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
  // the file is closed before a store opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder (none when it does not exist).
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // On an error such as a missing folder this constructor gives the end iterator, so the loop body
  // does not run and the set stays empty.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    names.insert(entry.path().filename().string());
  return names;
}

// The files the store moved a damaged `path` to.
std::vector<fs::path> movedAside(const fs::path& path) {
  std::vector<fs::path> moved;
  std::string prefix = path.filename().string() + ".damaged-";
  for (const std::string& name : namesIn(path.parent_path()))
    if (name.rfind(prefix, 0) == 0) moved.push_back(path.parent_path() / name);
  return moved;
}

// `settings.db.damaged-YYYYMMDD-HHMMSS`, maybe with `-N` after it.
bool isDamagedName(const std::string& name) {
  const std::string prefix = "settings.db.damaged-";
  if (name.rfind(prefix, 0) != 0) return false;
  std::string rest = name.substr(prefix.size());
  // Empty text is refused here because all_of is true for an empty range; otherwise a name ending
  // in a bare dash would pass the last check.
  auto digits = [](const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
  };
  // The shortest valid rest is 15 characters: 8 digits at 0 to 7, a dash at 8 and 6 digits at 9 to
  // 14. The size is tested first, so the indexing and substr after it stay in range.
  if (rest.size() < 15 || !digits(rest.substr(0, 8)) || rest[8] != '-' ||
      !digits(rest.substr(9, 6)))
    return false;
  // Beyond 15 characters there must be a dash at 15 and at least one digit after it: "-2" passes,
  // "-" and "-x" do not.
  return rest.size() == 15 || (rest[15] == '-' && digits(rest.substr(16)));
}

// ---- What the store keeps: the same cases in memory and in a file closed and reopened. ----

using Value = std::variant<int, std::string>;
struct Write {
  std::string key;
  Value value;
};
// The type of `expected` picks getInt or getString; no fallback uses the default argument.
struct Read {
  std::string key;
  Value expected;
  std::optional<Value> fallback;
};
// The writes run in order on one store, so a later write to the same key replaces an earlier one
// before the reads begin.
struct StoreCase {
  const char* name;
  std::vector<Write> writes;
  std::vector<Read> reads;
};

// The s suffix matters for "a\0b"s: it makes a string of three bytes, while a plain literal
// converted to a string would stop at the zero byte. INT_MIN and INT_MAX cover both ends of int,
// and the key with quotes and SQL in it has to come back as plain text.
const StoreCase kStoreCases[] = {
    {"NeverWritten",
     {},
     {{"volume", 0, std::nullopt},
      {"volume", 7, 7},
      {"name", ""s, std::nullopt},
      {"name", "guest"s, "guest"s}}},
    {"IntsKept",
     {{"volume", 80}, {"offset", -5}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"zero", 0}},
     {{"volume", 80, 1},
      {"offset", -5, 1},
      {"lowest", INT_MIN, 1},
      {"highest", INT_MAX, 1},
      {"zero", 0, 1}}},
    {"StringsKept",
     {{"name", "Ada"s},
      {"empty", ""s},
      {"unicode", "Tilv\xc3\xb6ra \xe2\x9c\x93"s},
      {"it's'); DROP TABLE settings; --", "say \"hi\""s},
      {"nul", "a\0b"s}},
     {{"name", "Ada"s, "fb"s},
      {"empty", ""s, "fb"s},
      {"unicode", "Tilv\xc3\xb6ra \xe2\x9c\x93"s, "fb"s},
      {"it's'); DROP TABLE settings; --", "say \"hi\""s, "fb"s},
      {"nul", "a\0b"s, "fb"s}}},
    {"TypeMismatchReadsFallback",
     {{"count", 5}, {"digits", "7"s}},
     {{"count", "fb"s, "fb"s},
      {"count", ""s, std::nullopt},
      {"count", 5, 1},
      {"digits", 3, 3},
      {"digits", 0, std::nullopt},
      {"digits", "7"s, "fb"s}}},
    {"OverwriteAcrossTypes",
     {{"a", "text"s}, {"a", 9}, {"b", 4}, {"b", "four"s}},
     {{"a", 9, 0}, {"a", "fb"s, "fb"s}, {"b", "four"s, ""s}, {"b", -1, -1}}},
    {"OverwriteSameType",
     {{"level", 1}, {"level", 2}, {"theme", "light"s}, {"theme", "dark"s}},
     {{"level", 2, 0}, {"theme", "dark"s, ""s}}},
    {"EntriesSortedByKey",
     {{"zeta", 1}, {"alpha", "a"s}, {"Mid", 2}, {"beta10", 3}, {"beta2", "b"s}, {"", 4}},
     {{"", 4, 0}, {"Mid", 2, 0}}},
};

// GoogleTest finds PrintTo by the argument's type and shows the case name on failure in place of
// the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

enum class Where { Memory, ReopenedFile };
void PrintTo(Where where, std::ostream* out) {
  *out << (where == Where::Memory ? "in memory" : "in a reopened file");
}

// Each store case is combined with both places, so a rule that holds in memory is held to in a
// file as well.
class SettingsStoreValues : public ::testing::TestWithParam<std::tuple<StoreCase, Where>> {};

Value read(const SettingsStore& store, const Read& read) {
  // The fallback must hold the same type as the expected value, or std::get throws. For {"count",
  // "fb"s, "fb"s} this calls getString on a key that holds the integer 5, which is how type
  // mismatches are tested.
  if (std::holds_alternative<int>(read.expected))
    return read.fallback ? store.getInt(read.key, std::get<int>(*read.fallback))
                         : store.getInt(read.key);
  return read.fallback ? store.getString(read.key, std::get<std::string>(*read.fallback))
                       : store.getString(read.key);
}

// Writes the case's values, reopens the store if it is a file, then checks reads, key presence and
// the full listing against a model built from the same writes.
TEST_P(SettingsStoreValues, ReadsWhatWasWritten) {
  const auto& [c, where] = GetParam();
  TempDir dir;
  std::string path = (dir.path() / "settings.db").string();
  std::ostringstream warnings;
  std::unique_ptr<SettingsStore> store =
      where == Where::Memory ? SettingsStore::openInMemory(warnings)
                             : SettingsStore::open(path, warnings);
  ASSERT_TRUE(store);
  for (const Write& write : c.writes) {
    if (const int* number = std::get_if<int>(&write.value))
      store->setInt(write.key, *number);
    else
      store->setString(write.key, std::get<std::string>(write.value));
  }
  if (where == Where::ReopenedFile) {
    // The old store has to be closed before the file is opened again, so that the reads below come
    // from what was saved and not from the memory of the store that wrote it.
    store.reset();
    store = SettingsStore::open(path, warnings);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->location(), path);
  } else {
    EXPECT_EQ(store->location(), ":memory:");
  }
  EXPECT_EQ(warnings.str(), "");

  for (const Read& r : c.reads) EXPECT_EQ(read(*store, r), r.expected) << "key '" << r.key << "'";
  // What the game keeps of a read stands while the count does: every write moves it, no read.
  if (where != Where::ReopenedFile) {
    // This runs after the reads, so a read that moved the count would fail here. A reopened store
    // is a new object that took none of these writes, hence the condition.
    EXPECT_EQ(store->writeCount(), c.writes.size());
  }

  // A model of the expected contents: later writes replace earlier ones and int widens to int64_t.
  // For "a" written as "text" and then 9, it holds just the integer 9.
  std::map<std::string, std::variant<int64_t, std::string>> latest;
  for (const Write& write : c.writes)
    std::visit([&](const auto& value) { latest[write.key] = value; }, write.value);
  for (const Read& r : c.reads) EXPECT_EQ(store->hasKey(r.key), latest.contains(r.key)) << r.key;
  // Kept as a vector, not a map, so that a wrong order or a key listed twice shows up in the
  // comparison.
  std::vector<std::pair<std::string, std::variant<int64_t, std::string>>> entries;
  for (const SettingsStore::Entry& entry : store->entries())
    entries.emplace_back(entry.key, entry.value);
  // The map iterates in byte order of its keys, so the store has to list in that order too: "",
  // "Mid", "alpha", "beta10", "beta2", "zeta". Capitals come before small letters, and "beta10"
  // before "beta2" since '1' is less than '2'.
  EXPECT_EQ(entries, decltype(entries)(latest.begin(), latest.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsStoreValues,
    ::testing::Combine(::testing::ValuesIn(kStoreCases),
                       ::testing::Values(Where::Memory, Where::ReopenedFile)),
    [](const auto& param) {
      // Test names must be unique and free of spaces, so the place is added as a suffix, as in
      // IntsKept_InFile.
      return std::string(std::get<0>(param.param).name) +
             (std::get<1>(param.param) == Where::Memory ? "_InMemory" : "_InFile");
    });

// ---- Opening: missing, damaged and unusable files. ----

// Each lays out the trouble in `dir` and gives the settings path to open.
fs::path missingFolders(const fs::path& dir) { return dir / "saves" / "profile" / "settings.db"; }

// SQLite takes a file of zero bytes as a new empty database, so this case expects an ordinary file
// store and no warning.
fs::path emptyFile(const fs::path& dir) {
  writeFile(dir / "settings.db", "");
  return dir / "settings.db";
}

// The file has content but no SQLite header, so it counts as damaged and must be moved aside with
// its bytes intact.
fs::path textFile(const fs::path& dir) {
  writeFile(dir / "settings.db", "not a database\n");
  return dir / "settings.db";
}

// A real database of many pages, with bytes in the middle of it overwritten.
fs::path corruptDatabase(const fs::path& dir) {
  fs::path path = dir / "settings.db";
  {
    // The store lives in this inner scope so that it is closed, and its data is in the file,
    // before the bytes are read and changed below.
    std::ostringstream ignored;
    auto store = SettingsStore::open(path.string(), ignored);
    // Four hundred rows spread the table over enough pages for one in the middle to be damaged
    // while the first pages stay whole.
    for (int i = 0; i < 400; ++i)
      store->setString("key-" + std::to_string(i), "a value long enough to fill pages " +
                                                       std::to_string(i * 7919));
  }
  std::string bytes = readFile(path);
  // An SQLite header stores the page size at offsets 16 and 17, high byte first: 0x10 0x00 gives
  // 16 * 256 + 0 = 4096. The casts to unsigned char keep a byte of 0x80 or more from becoming
  // negative.
  size_t pageSize = (static_cast<unsigned char>(bytes.at(16)) << 8) |
                    static_cast<unsigned char>(bytes.at(17));
  size_t pages = bytes.size() / pageSize;
  EXPECT_GE(pages, 8u) << "the database should span several pages";
  // The head of one page in the middle: a page that opening and one write do not read, so
  // only the store's page check can find it.
  size_t start = pageSize * (pages / 2);
  // Page sizes are multiples of 256, so the pattern starts at 0xA5 and goes on with 0xA4, 0xA7 and
  // so on. Just 64 bytes change and the file keeps its length, so its size gives no hint of the
  // damage.
  for (size_t i = start; i < start + 64; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xFF));
  writeFile(path, bytes);
  return path;
}

// No folder can be created below a plain file, so neither the settings file nor its parent can
// exist and the store has to fall back to memory.
fs::path parentIsFile(const fs::path& dir) {
  writeFile(dir / "plain-file", "a file where a folder should be");
  return dir / "plain-file" / "settings.db";
}

// A folder already holds the settings file's name, so SQLite cannot open it as a file. The
// expected outcome is a store in memory, and the folder is not moved aside.
fs::path pathIsFolder(const fs::path& dir) {
  fs::create_directories(dir / "settings.db");
  return dir / "settings.db";
}

// FileStore means the given path is used without a warning. MovedAside means the path is used with
// fresh contents after the damaged file was renamed. InMemory means nothing is saved. The last two
// must each give one warning line.
enum class Expect { FileStore, MovedAside, InMemory };
struct OpenCase {
  const char* name;
  // Called inside the test with that test's own folder; the path it returns is the one to open.
  fs::path (*prepare)(const fs::path& dir);
  Expect expect;
};

const OpenCase kOpenCases[] = {
    {"MissingFileAndFolders", missingFolders, Expect::FileStore},
    {"EmptyFile", emptyFile, Expect::FileStore},
    {"TextFile", textFile, Expect::MovedAside},
    {"CorruptDatabase", corruptDatabase, Expect::MovedAside},
    {"ParentIsAFile", parentIsFile, Expect::InMemory},
    {"PathIsAFolder", pathIsFolder, Expect::InMemory},
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class SettingsStoreOpen : public ::testing::TestWithParam<OpenCase> {};

// Opens the prepared path and requires an empty, usable store in every case, then checks the
// warning, the files left in the folder and what a second opening reads.
TEST_P(SettingsStoreOpen, GivesAWorkingStore) {
  const OpenCase& c = GetParam();
  TempDir dir;
  fs::path path = c.prepare(dir.path());
  // The bytes have to be read before opening, since opening may rename the file. A missing path or
  // a folder gives an empty string.
  std::string original = fs::is_regular_file(path) ? readFile(path) : "";
  std::ostringstream warnings;
  {
    auto store = SettingsStore::open(path.string(), warnings);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->location(), c.expect == Expect::InMemory ? ":memory:" : path.string());
    EXPECT_TRUE(store->entries().empty()) << "a missing, empty or damaged file starts fresh";
    store->setInt("volume", 42);
    store->setString("name", "Ada");
    EXPECT_EQ(store->getInt("volume"), 42);
    EXPECT_EQ(store->getString("name"), "Ada");
  }

  // Taken after the store has closed, so anything said while closing is counted too.
  std::string warning = warnings.str();
  if (c.expect == Expect::FileStore) {
    EXPECT_EQ(warning, "");
  } else {
    // Exactly one line that ends in a newline, so the trouble is neither repeated nor run together
    // with later output.
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_EQ(warning.back(), '\n');
    EXPECT_NE(warning.find(path.string()), std::string::npos) << warning;
  }

  std::vector<fs::path> moved = movedAside(path);
  if (c.expect == Expect::MovedAside) {
    // A fatal check, because the lines below index moved[0].
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(moved[0]), original) << "the damaged file keeps its bytes";
    EXPECT_NE(warning.find(moved[0].string()), std::string::npos) << warning;
    EXPECT_TRUE(isDamagedName(moved[0].filename().string())) << moved[0];
  } else {
    EXPECT_TRUE(moved.empty());
  }

  if (c.expect == Expect::InMemory) {
    // The path may still be a folder in this case, so the check is for a regular file and not for
    // mere existence.
    EXPECT_FALSE(fs::is_regular_file(path)) << "no file is made";
    return;
  }
  // Only the settings file (and what was moved aside) is left beside it, and it keeps values.
  std::set<std::string> expectedNames{path.filename().string()};
  for (const fs::path& m : moved) expectedNames.insert(m.filename().string());
  // The whole folder is compared, so a journal or another helper file left behind after closing
  // would fail the test.
  EXPECT_EQ(namesIn(path.parent_path()), expectedNames);
  std::ostringstream again;
  // Reading from a new store shows that the values reached the file; the empty warning shows that
  // the fresh file is not taken for damaged in its turn.
  auto reopened = SettingsStore::open(path.string(), again);
  EXPECT_EQ(again.str(), "");
  EXPECT_EQ(reopened->getInt("volume"), 42);
  EXPECT_EQ(reopened->getString("name"), "Ada");
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreOpen, ::testing::ValuesIn(kOpenCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A second damaged file (most likely within the same second) never replaces the first one.
TEST(SettingsStoreOpenTwice, DamagedFilesGetDistinctNames) {
  TempDir dir;
  fs::path path = dir.path() / "settings.db";
  std::multiset<std::string> contents;
  // The store is closed at the end of each round, so the next round can overwrite the path with a
  // new bad file.
  for (const std::string& bytes : {"first bad file"s, "second bad file"s}) {
    writeFile(path, bytes);
    std::ostringstream warnings;
    auto store = SettingsStore::open(path.string(), warnings);
    EXPECT_EQ(store->location(), path.string());
    EXPECT_NE(warnings.str(), "");
  }
  for (const fs::path& moved : movedAside(path)) contents.insert(readFile(moved));
  // Comparing contents and not names shows that both files survived, whichever suffix each one
  // got. A multiset ignores the order in which the folder lists them.
  EXPECT_EQ(contents, (std::multiset<std::string>{"first bad file", "second bad file"}));
}


// ---- Another program on the same file, and the trouble it can cause. ----

// A connection of its own to a settings file, as another program (or the sqlite3 shell) has.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) {
    // ADD_FAILURE is used because the fatal ASSERT macros return from the function and cannot be
    // used in a constructor. SQLite normally sets the handle even when opening fails, so the
    // message can be read and the destructor can close it.
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    // With a 30 second wait, a lock held briefly by the store delays this connection's statements
    // without failing them.
    sqlite3_busy_timeout(db_, 30000);
  }
  ~OtherProgram() { sqlite3_close(db_); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // sqlite3_exec runs several statements separated by semicolons, so one call can begin a
  // transaction and work in it. The transaction stays open on this connection until a later
  // COMMIT.
  void run(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
      ADD_FAILURE() << sql << ": " << (error ? error : "?");
    // SQLite allocates the message, so it has to be freed by SQLite. It stays null on success,
    // which sqlite3_free accepts.
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The lines of `text` that contain `part`.
int linesWith(const std::string& text, const std::string& part) {
  std::istringstream lines(text);
  int count = 0;
  // A line counts once even if it contains the part several times, so the result is a number of
  // messages and not of matches.
  for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
  return count;
}

using EntryValue = std::variant<int64_t, std::string>;
using Entries = std::map<std::string, EntryValue>;

// Gathers the listing into a map for tests that compare contents and not order.
Entries entriesOf(const SettingsStore& store) {
  Entries entries;
  for (const SettingsStore::Entry& entry : store.entries()) entries[entry.key] = entry.value;
  return entries;
}

// A settings file made by the store, with "volume" = 3 in it.
std::string madeSettingsFile(const TempDir& dir) {
  std::string path = (dir.path() / "settings.db").string();
  std::ostringstream warnings;
  // The temporary store is destroyed at the end of this statement, so the file is saved and closed
  // before a test opens it or changes its table.
  SettingsStore::open(path, warnings)->setInt("volume", 3);
  EXPECT_EQ(warnings.str(), "");
  return path;
}

// Values another program put in the file: what the game reads, what the automation dump lists
// and whether one line says the value cannot be read.
struct PlantedCase {
  const char* name;
  // Both are pasted into the INSERT as they stand, so text has to bring its own quotes, and CAST
  // or x'..' can plant bytes the store would not write itself.
  std::string keySql, valueSql;  // SQL literals
  std::string key;               // the key's bytes, as the game asks for it
  Value read;                    // getInt(key, 7) or getString(key, "fb"), by its type
  // No value means that the entry must be left out of the listing.
  std::optional<EntryValue> listed;
  bool said;
};

// Integers outside the int range are clamped on reading but listed in full: 5000000000 reads as
// INT_MAX, 2147483647. CAST of a blob to TEXT keeps its bytes, so malformed UTF-8 can be stored as
// text; f4908080, for example, would be U+110000, one past the last code point. The blob key
// spells "key", but SQLite does not treat a blob as equal to text, so that read gives the fallback
// 7.
const PlantedCase kPlantedCases[] = {
    {"AboveInt32", "'best'", "5000000000", "best", INT_MAX, int64_t{5000000000}, false},
    {"BelowInt32", "'best'", "-5000000000", "best", INT_MIN, int64_t{-5000000000}, false},
    {"LargestInt64", "'best'", "9223372036854775807", "best", INT_MAX, INT64_MAX, false},
    {"TextReadAsInt", "'best'", "'12'", "best", 7, "12"s, true},
    {"IntReadAsText", "'name'", "12", "name", "fb"s, int64_t{12}, true},
    {"BlobReadAsInt", "'best'", "x'0c00'", "best", 7, std::nullopt, true},
    {"BlobReadAsText", "'name'", "x'416461'", "name", "fb"s, std::nullopt, true},
    {"RealReadAsInt", "'best'", "12.5", "best", 7, std::nullopt, true},
    {"StrayByte", "'name'", "CAST(x'41ff64' AS TEXT)", "name", "fb"s, std::nullopt, true},
    {"Surrogate", "'name'", "CAST(x'eda080' AS TEXT)", "name", "fb"s, std::nullopt, true},
    {"Overlong", "'name'", "CAST(x'c0af' AS TEXT)", "name", "fb"s, std::nullopt, true},
    {"BeyondUnicode", "'name'", "CAST(x'f4908080' AS TEXT)", "name", "fb"s, std::nullopt, true},
    {"CutShort", "'name'", "CAST(x'41c3' AS TEXT)", "name", "fb"s, std::nullopt, true},
    {"WellFormedUtf8", "'name'", "CAST(x'c3a9e29c93f09f8eb2' AS TEXT)", "name",
     "\xc3\xa9\xe2\x9c\x93\xf0\x9f\x8e\xb2"s, "\xc3\xa9\xe2\x9c\x93\xf0\x9f\x8e\xb2"s, false},
    {"KeyNotUtf8", "CAST(x'ff' AS TEXT)", "4", "\xff", 4, std::nullopt, true},
    {"KeyIsBlob", "x'6b6579'", "4", "key", 7, std::nullopt, true},
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class SettingsStorePlanted : public ::testing::TestWithParam<PlantedCase> {};

// Reads `key` as getInt(key, 7) or getString(key, "fb") and lists the store, twice: the second
// round says nothing new. `listed` is what the list holds beside "volume" = 3.
void expectReadAsTheGameCanUse(const SettingsStore& store, const std::string& key,
                               const Value& expectedRead, const std::optional<EntryValue>& listed) {
  // Every caller starts from a place that holds "volume" = 3, so a bad neighbour must not hide the
  // good entry.
  Entries expected{{"volume", int64_t{3}}};
  if (listed) expected[key] = *listed;
  // The fallback differs from what a bare default would give, so a test can tell that the caller's
  // own fallback was returned.
  Value fallback = std::holds_alternative<int>(expectedRead) ? Value{7} : Value{"fb"s};
  // Reading and listing both meet the same bad value, twice over. The callers then count the
  // warnings, which must come to one line and not four.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(read(store, {key, expectedRead, fallback}), expectedRead);
    EXPECT_EQ(entriesOf(store), expected);
  }
}

TEST_P(SettingsStorePlanted, ReadAsTheGameCanUseThem) {
  const PlantedCase& c = GetParam();
  TempDir dir;
  std::string path = madeSettingsFile(dir);
  // The temporary connection closes at the end of this statement, so the row is committed and no
  // lock remains when the store opens.
  OtherProgram(path).run("INSERT INTO settings(key, value) VALUES(" + c.keySql + ", " +
                         c.valueSql + ")");
  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  expectReadAsTheGameCanUse(*store, c.key, c.read, c.listed);
  EXPECT_EQ(lineCount(warnings.str()), c.said ? 1 : 0) << warnings.str();
  EXPECT_EQ(linesWith(warnings.str(), path), c.said ? 1 : 0) << warnings.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsStorePlanted, ::testing::ValuesIn(kPlantedCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Another program writing holds the file for seconds (longer than a short wait would
// cover): the game's writes wait for it and land, with nothing to say.
TEST(SettingsStoreHeldFile, WritesWaitForAnotherWriterAndLand) {
  TempDir dir;
  std::string path = madeSettingsFile(dir);
  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  OtherProgram other(path);
  // The transaction stays open after this call, and BEGIN EXCLUSIVE keeps other connections from
  // writing until the COMMIT in the thread below.
  other.run("BEGIN EXCLUSIVE; INSERT INTO settings(key, value) VALUES('theirs', 1)");
  // The thread borrows the connection by reference, and the main thread leaves it alone until
  // join, so the two do not use it at the same time.
  std::thread letGo([&other] {
    // Well within the game's 5 s wait, on a busy machine too.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    other.run("COMMIT");
  });
  store->setInt("volume", 4);
  store->setString("name", "Ada");
  // The join has to come before the thread object and the connection go out of scope, as
  // destroying a joinable thread ends the program.
  letGo.join();
  // Closing comes before the check on warnings, so a write that failed late would be seen here.
  store.reset();
  EXPECT_EQ(warnings.str(), "");

  auto reopened = SettingsStore::open(path, warnings);
  EXPECT_EQ(entriesOf(*reopened),
            (Entries{{"name", "Ada"s}, {"theirs", int64_t{1}}, {"volume", int64_t{4}}}));
}

// Another program in the middle of reading never holds up the game's writes, however long it
// reads: they land while it still reads.
TEST(SettingsStoreHeldFile, WritesLandWhileAnotherProgramReads) {
  TempDir dir;
  std::string path = madeSettingsFile(dir);
  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  OtherProgram other(path);
  // The SELECT has finished, but the open transaction keeps its read lock, so the file is still in
  // use by a reader until COMMIT.
  other.run("BEGIN; SELECT count(*) FROM settings");
  store->setInt("volume", 4);
  // The setters may return before the file is written, so the test waits here before it looks at
  // the file through a second store.
  store->waitForWriter();
  std::ostringstream quiet;
  EXPECT_EQ(SettingsStore::open(path, quiet)->getInt("volume"), 4);
  other.run("COMMIT");
  EXPECT_EQ(warnings.str(), "");
}

// Writes that cannot be committed: said once however many fail, read back all the same, and
// saved with the next write after the trouble ends, or when the store closes; what even that
// cannot save is named as lost.
struct Trouble {
  const char* name;
  // SQL that the other program runs to begin the trouble; the next field undoes it without
  // touching the rows.
  const char* start;
  const char* end;
};

// The trigger aborts inserts but leaves the table readable. Renaming the table makes reads fail as
// well, so in that case the store must answer from what it remembers.
const Trouble kWriteTroubles[] = {
    {"WritesRefused",
     "CREATE TRIGGER refuse BEFORE INSERT ON settings "
     "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
     "DROP TRIGGER refuse"},
    {"TableGone", "ALTER TABLE settings RENAME TO settings_away",
     "ALTER TABLE settings_away RENAME TO settings"},
};

// The trouble ends before another write, ends with closing as the last chance to save, or is still
// there when the store closes.
enum class Afterwards { MendedThenWritten, MendedThenClosed, NeverMended };

void PrintTo(const Trouble& t, std::ostream* out) { *out << t.name; }
void PrintTo(Afterwards a, std::ostream* out) {
  *out << (a == Afterwards::MendedThenWritten  ? "MendedThenWritten"
           : a == Afterwards::MendedThenClosed ? "MendedThenClosed"
                                               : "NeverMended");
}

class SettingsStoreFailedWrites
    : public ::testing::TestWithParam<std::tuple<Trouble, Afterwards>> {};

// Makes three writes fail, checks the single warning and the values read back, then follows one of
// the three endings and compares what a new store finds in the file.
TEST_P(SettingsStoreFailedWrites, AreSaidOnceAndKept) {
  const auto& [trouble, afterwards] = GetParam();
  TempDir dir;
  std::string path = madeSettingsFile(dir);
  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  OtherProgram other(path);
  other.run(trouble.start);

  store->setInt("volume", 4);
  store->setString("name", "Ada");
  store->setInt("volume", 5);
  store->waitForWriter();
  EXPECT_EQ(linesWith(warnings.str(), path), 1) << warnings.str();
  EXPECT_EQ(store->getInt("volume"), 5);
  EXPECT_EQ(store->getString("name"), "Ada");
  // Two keys remain from three writes: "volume" went from 3 to 4 to 5, and the last value counts.
  Entries kept{{"name", "Ada"s}, {"volume", int64_t{5}}};
  EXPECT_EQ(entriesOf(*store), kept);

  if (afterwards != Afterwards::NeverMended) other.run(trouble.end);
  if (afterwards == Afterwards::MendedThenWritten) {
    // The new key also has to bring the two waiting ones along, so the file should hold "level",
    // "name" and "volume" while this store is still open.
    store->setInt("level", 2);
    store->waitForWriter();
    kept["level"] = int64_t{2};
    std::ostringstream quiet;
    EXPECT_EQ(entriesOf(*SettingsStore::open(path, quiet)), kept) << "saved before closing";
    EXPECT_EQ(linesWith(warnings.str(), "cannot save"), 1) << warnings.str();
    // A new failure is said again, and mended in turn.
    other.run(trouble.start);
    // This write fails and no other follows once the trouble ends, so "level" = 3 can reach the
    // file just through closing.
    store->setInt("level", 3);
    store->waitForWriter();
    EXPECT_EQ(linesWith(warnings.str(), "cannot save"), 2) << warnings.str();
    other.run(trouble.end);
    kept["level"] = int64_t{3};
  }
  // The text so far is cut off below, which leaves what closing alone has said.
  std::string before = warnings.str();
  store.reset();
  std::string atClose = warnings.str().substr(before.size());
  if (afterwards == Afterwards::NeverMended) {
    EXPECT_EQ(lineCount(atClose), 1) << atClose;
    for (const char* key : {"name", "volume"}) EXPECT_NE(atClose.find(key), std::string::npos);
    // The table must be back in place before the file can be checked. It then holds the "volume" =
    // 3 from before the trouble, since neither 5 nor "name" was ever committed.
    other.run(trouble.end);
    kept = {{"volume", int64_t{3}}};
  } else {
    EXPECT_EQ(atClose, "");
  }
  std::ostringstream quiet;
  EXPECT_EQ(entriesOf(*SettingsStore::open(path, quiet)), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsStoreFailedWrites,
    ::testing::Combine(::testing::ValuesIn(kWriteTroubles),
                       ::testing::Values(Afterwards::MendedThenWritten,
                                         Afterwards::MendedThenClosed, Afterwards::NeverMended)),
    [](const auto& param) {
      // The name joins the trouble and its ending, as in TableGone_NeverMended.
      std::ostringstream name;
      name << std::get<0>(param.param).name << "_";
      PrintTo(std::get<1>(param.param), &name);
      return name.str();
    });

// Reads that fail answer with what this run read or wrote; a key it has not seen is unknown,
// not "never written", and once the file can be read again, reads go back to it.
TEST(SettingsStoreFailedReads, AnswerFromWhatThisRunSaw) {
  TempDir dir;
  std::string path = madeSettingsFile(dir);
  OtherProgram other(path);
  // Planted before the store opens. The test reads "read" before the trouble but not "unseen", so
  // the store can know just the first of them.
  other.run("INSERT INTO settings(key, value) VALUES('read', 20), ('unseen', 30)");
  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  store->setInt("written", 10);
  // The write has to be in the table before it is renamed, or its failure would add a second
  // warning to the one counted below.
  store->waitForWriter();
  EXPECT_EQ(store->getInt("read"), 20);
  other.run("ALTER TABLE settings RENAME TO settings_away");

  struct Case {
    const char* key;
    // What tryGetInt must give: no value says that the answer is unknown, where getInt has to fall
    // back to -1.
    std::optional<int> known;
    int read;  // getInt(key, -1)
  };
  const Case cases[] = {
      {"written", 10, 10},
      {"read", 20, 20},
      {"unseen", std::nullopt, -1},
      {"never", std::nullopt, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store->tryGetInt(c.key, -1), c.known) << c.key;
    EXPECT_EQ(store->getInt(c.key, -1), c.read) << c.key;
    EXPECT_EQ(store->hasKey(c.key), c.known.has_value()) << c.key;
  }
  // "volume" = 3 is in the file too, but this run has neither read nor written it, so it is
  // missing from the listing while the table is away.
  EXPECT_EQ(entriesOf(*store), (Entries{{"read", int64_t{20}}, {"written", int64_t{10}}}));
  EXPECT_EQ(lineCount(warnings.str()), 1) << warnings.str();
  EXPECT_EQ(linesWith(warnings.str(), path), 1) << warnings.str();

  // The value changes from 20 to 21 along with the repair, so a store that went on answering from
  // memory would be caught.
  other.run("ALTER TABLE settings_away RENAME TO settings; UPDATE settings SET value = 21 "
            "WHERE key = 'read'");
  EXPECT_EQ(store->getInt("read"), 21);
  EXPECT_EQ(store->tryGetInt("unseen"), 30);
  EXPECT_EQ(lineCount(warnings.str()), 1) << warnings.str();

  other.run("ALTER TABLE settings RENAME TO settings_away");
  // "unseen" was read as 30 while the table was back, so now it can be answered from memory.
  EXPECT_EQ(store->getInt("unseen"), 30);
  EXPECT_EQ(lineCount(warnings.str()), 2) << "a new failure is said again";
  other.run("ALTER TABLE settings_away RENAME TO settings");
}

// Two games playing at once on one file: each sees its own writes at once, and after both
// close every write of both is there.
TEST(SettingsStoreTwoGames, OnOneFileLoseNothing) {
  TempDir dir;
  std::string path = madeSettingsFile(dir);
  constexpr int kWrites = 150;
  // Holds what one thread works with, so the threads share nothing but the file. The misread
  // counter needs no lock, as it is read after the threads are joined.
  struct Game {
    std::string prefix;
    std::ostringstream warnings;
    std::unique_ptr<SettingsStore> store;
    int misread = 0;
  };
  Game games[2];
  games[0].prefix = "first-";
  games[1].prefix = "second-";
  for (Game& game : games) game.store = SettingsStore::open(path, game.warnings);
  auto play = [](Game& game) {
    for (int i = 0; i < kWrites; ++i) {
      std::string key = game.prefix + std::to_string(i);
      game.store->setInt(key, i);
      // Both games write this key, so it is the one they compete for; the numbered keys differ by
      // prefix.
      game.store->setString("last", key);
      // The game reads back at once, without waiting for the writer, so a write still on its way
      // to the file must already be visible to the game that made it.
      if (game.store->getInt(key, -1) != i) ++game.misread;
    }
  };
  std::thread first(play, std::ref(games[0])), second(play, std::ref(games[1]));
  first.join();
  second.join();
  for (Game& game : games) {
    EXPECT_EQ(game.misread, 0) << game.prefix;
    // Closing saves whatever is still waiting, so it must come before the file is read below and
    // before the warnings are checked.
    game.store.reset();
    EXPECT_EQ(game.warnings.str(), "") << game.prefix;
  }

  std::ostringstream warnings;
  Entries stored = entriesOf(*SettingsStore::open(path, warnings));
  for (Game& game : games)
    for (int i = 0; i < kWrites; ++i)
      EXPECT_EQ(stored[game.prefix + std::to_string(i)], EntryValue{int64_t{i}}) << game.prefix << i;
  // Either game may have written last, but its own writes keep their order, so the value must be
  // first-149 or second-149 and no earlier number.
  EXPECT_TRUE(stored["last"] == EntryValue{games[0].prefix + std::to_string(kWrites - 1)} ||
              stored["last"] == EntryValue{games[1].prefix + std::to_string(kWrites - 1)});
}

// ---- The store's rules hold over any backend: the same through the memory backend. ----

constexpr const char* kPlace = "the test's place";

// The memory backend holding "volume" = 3 and `values`, written as another program might.
std::unique_ptr<engine::MemorySettingsBackend> memoryHolding(
    const std::map<std::string, engine::StoredValue>& values) {
  // Writes straight to the backend and so goes around the store's own setters, which is how values
  // of the wrong kind get in.
  auto backend = std::make_unique<engine::MemorySettingsBackend>();
  std::string reason;
  EXPECT_TRUE(backend->write({{"volume", int64_t{3}}}, reason));
  EXPECT_TRUE(backend->write(values, reason));
  return backend;
}

struct MemoryPlantedCase {
  const char* name;
  std::string key;
  engine::StoredValue stored;
  // The store under test must give the same answers as for rows planted in an SQLite file.
  Value read;  // getInt(key, 7) or getString(key, "fb"), by its type
  std::optional<EntryValue> listed;
  bool said;
};

// The literal is split as "A\xff" "d" because d is a hex digit: unsplit, the escape would run on
// as \xffd. There are no blob or real cases here, unlike in the SQLite table.
const MemoryPlantedCase kMemoryPlantedCases[] = {
    {"AboveInt32", "best", int64_t{5000000000}, INT_MAX, int64_t{5000000000}, false},
    {"BelowInt32", "best", int64_t{-5000000000}, INT_MIN, int64_t{-5000000000}, false},
    {"TextReadAsInt", "best", "12"s, 7, "12"s, true},
    {"IntReadAsText", "name", int64_t{12}, "fb"s, int64_t{12}, true},
    {"StrayByte", "name", "A\xff" "d"s, "fb"s, std::nullopt, true},
    {"KeyNotUtf8", "\xff", int64_t{4}, 4, std::nullopt, true},
};

void PrintTo(const MemoryPlantedCase& c, std::ostream* out) { *out << c.name; }

class SettingsStoreOnMemory : public ::testing::TestWithParam<MemoryPlantedCase> {};

TEST_P(SettingsStoreOnMemory, ReadAsTheGameCanUseThem) {
  const MemoryPlantedCase& c = GetParam();
  std::ostringstream warnings;
  // Built directly from a backend and a place name. The store cannot know a path here, so its
  // warnings must name the place as given, which the last check counts.
  SettingsStore store(memoryHolding({{c.key, c.stored}}), kPlace, warnings);
  expectReadAsTheGameCanUse(store, c.key, c.read, c.listed);
  EXPECT_EQ(lineCount(warnings.str()), c.said ? 1 : 0) << warnings.str();
  EXPECT_EQ(linesWith(warnings.str(), kPlace), c.said ? 1 : 0) << warnings.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreOnMemory, ::testing::ValuesIn(kMemoryPlantedCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A place that turns unreadable and unwritable while the game runs, as a full browser storage
// would: every read and write fails with the same reason.
class TroubledMemory : public engine::MemorySettingsBackend {
 public:
  // The flag is held by reference, so the test can switch the trouble on and off after the store
  // has taken over the backend. It has to outlive this object.
  explicit TroubledMemory(bool& failing) : failing_(failing) {}
  std::optional<engine::StoredSetting> read(const std::string& key,
                                            std::string& reason) const override {
    // An empty result alone does not tell a failure from a missing key, so the reason is filled in
    // as well.
    if (refused(reason)) return std::nullopt;
    return MemorySettingsBackend::read(key, reason);
  }
  bool readAll(std::vector<engine::StoredRow>& rows, std::string& reason) const override {
    // A refusal stops before the base call, so the rows are left untouched.
    return !refused(reason) && MemorySettingsBackend::readAll(rows, reason);
  }
  bool write(const std::map<std::string, engine::StoredValue>& values,
             std::string& reason) override {
    return !refused(reason) && MemorySettingsBackend::write(values, reason);
  }

 private:
  bool refused(std::string& reason) const {
    // The reason is left alone while the place works, so a successful call does not report an old
    // failure.
    if (failing_) reason = "quota exceeded";
    return failing_;
  }
  const bool& failing_;
};

// Failed reads and writes through another backend than SQLite: said once each, answered from
// what this run saw, saved when the place works again, named as lost when it never does.
TEST(SettingsStoreOnFailingMemory, FailuresAreSaidOnceAndWritesKept) {
  // Declared before the store, so it is still there when the backend is used for the last time.
  bool failing = false;
  std::ostringstream warnings;
  std::string reason;
  auto backend = std::make_unique<TroubledMemory>(failing);
  backend->write({{"read", int64_t{20}}, {"unseen", int64_t{30}}}, reason);
  // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
  // reference stays valid until the store is destroyed.
  const TroubledMemory& place = *backend;
  auto store = std::make_unique<SettingsStore>(std::move(backend), kPlace, warnings);
  // This read lets the store remember 20 for the failing stretch below; "unseen" is deliberately
  // not asked for.
  EXPECT_EQ(store->getInt("read"), 20);

  failing = true;
  store->setInt("volume", 4);
  store->setInt("volume", 5);
  EXPECT_EQ(store->getInt("volume"), 5);
  EXPECT_EQ(store->getInt("read"), 20);
  EXPECT_EQ(store->tryGetInt("unseen"), std::nullopt);
  // The listing joins the remembered read with the unsaved write. "unseen" is in the backend but
  // not known to this run, so it is left out.
  EXPECT_EQ(entriesOf(*store), (Entries{{"read", int64_t{20}}, {"volume", int64_t{5}}}));
  EXPECT_EQ(linesWith(warnings.str(), "cannot save"), 1) << warnings.str();
  EXPECT_EQ(linesWith(warnings.str(), "cannot read"), 1) << warnings.str();

  failing = false;
  // The next write after the trouble has to save the waiting "volume" along with "level". The loop
  // below looks into the backend itself, so an answer from the store's memory would not pass.
  store->setInt("level", 2);
  for (const char* key : {"volume", "level"})
    EXPECT_TRUE(std::holds_alternative<int64_t>(place.read(key, reason)->value)) << key;
  EXPECT_EQ(store->tryGetInt("unseen"), 30);

  failing = true;
  store->setString("name", "Ada");
  EXPECT_EQ(linesWith(warnings.str(), "cannot save"), 2) << "a new failure is said again";
  store.reset();
  // Just "name" is lost: "volume" and "level" were saved while the place worked, so they must not
  // be listed with it.
  EXPECT_EQ(linesWith(warnings.str(), "these changes are lost: \"name\""), 1) << warnings.str();
  // Two lines for failed saves, one for failed reads and one for the lost change make four.
  EXPECT_EQ(lineCount(warnings.str()), 4) << warnings.str();
  EXPECT_EQ(linesWith(warnings.str(), kPlace), 4) << warnings.str();
}

}  // namespace
