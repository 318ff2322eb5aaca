#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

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
#include <tuple>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using engine::SettingsStore;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::temp_directory_path() /
            ("tilvora-settings-test-" + std::to_string(ticks) + "-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder (none when it does not exist).
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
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
  auto digits = [](const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
  };
  if (rest.size() < 15 || !digits(rest.substr(0, 8)) || rest[8] != '-' ||
      !digits(rest.substr(9, 6)))
    return false;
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
struct StoreCase {
  const char* name;
  std::vector<Write> writes;
  std::vector<Read> reads;
};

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

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

enum class Where { Memory, ReopenedFile };
void PrintTo(Where where, std::ostream* out) {
  *out << (where == Where::Memory ? "in memory" : "in a reopened file");
}

class SettingsStoreValues : public ::testing::TestWithParam<std::tuple<StoreCase, Where>> {};

Value read(const SettingsStore& store, const Read& read) {
  if (std::holds_alternative<int>(read.expected))
    return read.fallback ? store.getInt(read.key, std::get<int>(*read.fallback))
                         : store.getInt(read.key);
  return read.fallback ? store.getString(read.key, std::get<std::string>(*read.fallback))
                       : store.getString(read.key);
}

TEST_P(SettingsStoreValues, ReadsWhatWasWritten) {
  const auto& [c, where] = GetParam();
  TempDir dir;
  std::string path = (dir.path() / "settings.db").string();
  std::ostringstream warnings;
  std::unique_ptr<SettingsStore> store =
      where == Where::Memory ? SettingsStore::openInMemory() : SettingsStore::open(path, warnings);
  ASSERT_TRUE(store);
  for (const Write& write : c.writes) {
    if (const int* number = std::get_if<int>(&write.value))
      store->setInt(write.key, *number);
    else
      store->setString(write.key, std::get<std::string>(write.value));
  }
  if (where == Where::ReopenedFile) {
    store.reset();
    store = SettingsStore::open(path, warnings);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->location(), path);
  } else {
    EXPECT_EQ(store->location(), ":memory:");
  }
  EXPECT_EQ(warnings.str(), "");

  for (const Read& r : c.reads) EXPECT_EQ(read(*store, r), r.expected) << "key '" << r.key << "'";

  std::map<std::string, std::variant<int64_t, std::string>> latest;
  for (const Write& write : c.writes)
    std::visit([&](const auto& value) { latest[write.key] = value; }, write.value);
  for (const Read& r : c.reads) EXPECT_EQ(store->hasKey(r.key), latest.contains(r.key)) << r.key;
  std::vector<std::pair<std::string, std::variant<int64_t, std::string>>> entries;
  for (const SettingsStore::Entry& entry : store->entries())
    entries.emplace_back(entry.key, entry.value);
  EXPECT_EQ(entries, decltype(entries)(latest.begin(), latest.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsStoreValues,
    ::testing::Combine(::testing::ValuesIn(kStoreCases),
                       ::testing::Values(Where::Memory, Where::ReopenedFile)),
    [](const auto& param) {
      return std::string(std::get<0>(param.param).name) +
             (std::get<1>(param.param) == Where::Memory ? "_InMemory" : "_InFile");
    });

// ---- Opening: missing, damaged and unusable files. ----

// Each lays out the trouble in `dir` and gives the settings path to open.
fs::path missingFolders(const fs::path& dir) { return dir / "saves" / "profile" / "settings.db"; }

fs::path emptyFile(const fs::path& dir) {
  writeFile(dir / "settings.db", "");
  return dir / "settings.db";
}

fs::path textFile(const fs::path& dir) {
  writeFile(dir / "settings.db", "not a database\n");
  return dir / "settings.db";
}

// A real database of many pages, with bytes in the middle of it overwritten.
fs::path corruptDatabase(const fs::path& dir) {
  fs::path path = dir / "settings.db";
  {
    std::ostringstream ignored;
    auto store = SettingsStore::open(path.string(), ignored);
    for (int i = 0; i < 400; ++i)
      store->setString("key-" + std::to_string(i), "a value long enough to fill pages " +
                                                       std::to_string(i * 7919));
  }
  std::string bytes = readFile(path);
  size_t pageSize = (static_cast<unsigned char>(bytes.at(16)) << 8) |
                    static_cast<unsigned char>(bytes.at(17));
  size_t pages = bytes.size() / pageSize;
  EXPECT_GE(pages, 8u) << "the database should span several pages";
  // The head of one page in the middle: a page that opening and one write do not read, so
  // only the store's page check can find it.
  size_t start = pageSize * (pages / 2);
  for (size_t i = start; i < start + 64; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xFF));
  writeFile(path, bytes);
  return path;
}

fs::path parentIsFile(const fs::path& dir) {
  writeFile(dir / "plain-file", "a file where a folder should be");
  return dir / "plain-file" / "settings.db";
}

fs::path pathIsFolder(const fs::path& dir) {
  fs::create_directories(dir / "settings.db");
  return dir / "settings.db";
}

enum class Expect { FileStore, MovedAside, InMemory };
struct OpenCase {
  const char* name;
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

TEST_P(SettingsStoreOpen, GivesAWorkingStore) {
  const OpenCase& c = GetParam();
  TempDir dir;
  fs::path path = c.prepare(dir.path());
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

  std::string warning = warnings.str();
  if (c.expect == Expect::FileStore) {
    EXPECT_EQ(warning, "");
  } else {
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_EQ(warning.back(), '\n');
    EXPECT_NE(warning.find(path.string()), std::string::npos) << warning;
  }

  std::vector<fs::path> moved = movedAside(path);
  if (c.expect == Expect::MovedAside) {
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(moved[0]), original) << "the damaged file keeps its bytes";
    EXPECT_NE(warning.find(moved[0].string()), std::string::npos) << warning;
    EXPECT_TRUE(isDamagedName(moved[0].filename().string())) << moved[0];
  } else {
    EXPECT_TRUE(moved.empty());
  }

  if (c.expect == Expect::InMemory) {
    EXPECT_FALSE(fs::is_regular_file(path)) << "no file is made";
    return;
  }
  // Only the settings file (and what was moved aside) is left beside it, and it keeps values.
  std::set<std::string> expectedNames{path.filename().string()};
  for (const fs::path& m : moved) expectedNames.insert(m.filename().string());
  EXPECT_EQ(namesIn(path.parent_path()), expectedNames);
  std::ostringstream again;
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
  for (const std::string& bytes : {"first bad file"s, "second bad file"s}) {
    writeFile(path, bytes);
    std::ostringstream warnings;
    auto store = SettingsStore::open(path.string(), warnings);
    EXPECT_EQ(store->location(), path.string());
    EXPECT_NE(warnings.str(), "");
  }
  for (const fs::path& moved : movedAside(path)) contents.insert(readFile(moved));
  EXPECT_EQ(contents, (std::multiset<std::string>{"first bad file", "second bad file"}));
}

}  // namespace
