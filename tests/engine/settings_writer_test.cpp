// The settings file's writer: no frame waits for the file, whoever holds it and however full the
// disk, and every write reaches the file once it takes them; closing gives up in a moment.
#include "engine/storage/settings_writer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/storage/settings_store.h"
#include "support/full_disk.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("tilvora-writer-test-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// Whether `done` holds within a limit far beyond what any machine needs: it only stops a broken
// store from hanging the test.
bool eventually(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

int linesWith(const std::string& text, const std::string& part) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
  return count;
}

// Runs SQL on the file as another program does, on a connection of its own.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_busy_timeout(db_, 30000);
  }
  ~OtherProgram() { sqlite3_close(db_); }
  void run(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

// A settings file the store made, holding "volume" = 3.
std::string madeSettingsFile(const TempDir& dir) {
  const std::string path = dir.file("settings.db");
  std::ostringstream warnings;
  SettingsStore::open(path, warnings)->setInt("volume", 3);
  return path;
}

// Another process that holds the file's write lock for six seconds, longer than one commit of
// the writer waits, and then until it is told to let go.
class LockingProcess {
 public:
  explicit LockingProcess(const std::string& path) {
    if (::pipe(toParent_) != 0 || ::pipe(toChild_) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      bool held = sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO settings VALUES('theirs', 1)", nullptr,
                               nullptr, nullptr) == SQLITE_OK;
      tell(toParent_[1], held ? 'H' : 'F');
      std::this_thread::sleep_for(std::chrono::seconds(6));
      tell(toParent_[1], 'S');
      char go = 0;
      while (::read(toChild_[0], &go, 1) < 0) {
      }
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      tell(toParent_[1], 'L');
      ::_exit(0);
    }
  }
  ~LockingProcess() {
    letGo();
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  // The next word of the process: 'H' the lock is held (or 'F' it could not be taken), 'S' six
  // seconds have passed, 'L' it has let go; 0 when nothing has come (yet).
  char heard(bool wait) {
    pollfd in{toParent_[0], POLLIN, 0};
    char word = 0;
    if (::poll(&in, 1, wait ? 60000 : 0) == 1 && ::read(toParent_[0], &word, 1) == 1) return word;
    return 0;
  }
  void letGo() {
    if (!toldToLetGo_) tell(toChild_[1], 'G');
    toldToLetGo_ = true;
  }

 private:
  static void tell(int fd, char word) {
    while (::write(fd, &word, 1) < 0) {
    }
  }
  int toParent_[2] = {-1, -1};
  int toChild_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool toldToLetGo_ = false;
};

TEST(SettingsWriter, TheGameStepsEveryFrameWhileAnotherProcessHoldsTheFile) {
  TempDir dir;
  const std::string path = madeSettingsFile(dir);
  LockingProcess other(path);  // made before the store's writer thread, so it forks alone
  ASSERT_EQ(other.heard(true), 'H');

  std::ostringstream warnings;
  auto game = testing_support::makeEngineWith(SettingsStore::open(path, warnings));
  game->loadSceneNow("MainMenu");
  SettingsStore& settings = game->settings();
  int frames = 0, waitedForTheFile = 0;
  // Each frame writes, as the game writes at each point where it keeps a game, for as long as
  // the other process holds the file. A write that returned with its value still waiting in the
  // writer did not wait for the locked file; a frame that waited for a commit would leave a
  // handful of frames in the six seconds.
  while (other.heard(false) != 'S') {
    testing_support::stepFrames(*game, 1);
    ++frames;
    settings.setInt("frame", frames);
    if (frames % 60 == 0) settings.setInt("second-" + std::to_string(frames / 60), frames);
    waitedForTheFile += settings.uncommittedCount() == 0;
  }
  EXPECT_GE(frames, 6 * 60) << "the six seconds held by the other process, at 60 frames a second";
  EXPECT_EQ(waitedForTheFile, 0) << "of " << frames << " frames";
  EXPECT_EQ(settings.getInt("frame"), frames);

  other.letGo();
  EXPECT_EQ(other.heard(true), 'L');
  ASSERT_TRUE(eventually([&] { return settings.uncommittedCount() == 0; }));
  std::ostringstream quiet;
  auto file = SettingsStore::open(path, quiet);
  EXPECT_EQ(file->getInt("frame"), frames);
  for (int second = 1; second <= frames / 60; ++second)
    EXPECT_EQ(file->getInt("second-" + std::to_string(second)), second * 60) << second;
  EXPECT_EQ(file->getInt("theirs"), 1);
  EXPECT_EQ(file->getInt("volume"), 3);
}

// A file that cannot be written when the game starts is kept all the same: the run's writes
// read back at once and reach the file once it takes them, with one line meanwhile.
struct StartCase {
  const char* name;
  bool fresh;                                      // no file yet
  std::function<void()> (*trouble)(const std::string& path, testing_support::FullDisk& disk);
};

const StartCase kStartCases[] = {
    {"HeldByAnotherProgram", false,
     [](const std::string& path, testing_support::FullDisk&) -> std::function<void()> {
       auto other = std::make_shared<OtherProgram>(path);
       other->run("BEGIN EXCLUSIVE; INSERT INTO settings VALUES('theirs', 1)");
       return [other] { other->run("COMMIT"); };
     }},
    {"OnAFullDisk", true,
     [](const std::string&, testing_support::FullDisk& disk) -> std::function<void()> {
       disk.fill();
       return [&disk] { disk.makeRoom(); };
     }},
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class SettingsWriterAtStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SettingsWriterAtStart, RetriesUntilTheFileTakesTheWrites) {
  const StartCase& c = GetParam();
  TempDir dir;
  testing_support::FullDisk disk;
  const std::string path = c.fresh ? dir.file("settings.db") : madeSettingsFile(dir);
  std::function<void()> mend = c.trouble(path, disk);

  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  EXPECT_EQ(store->location(), path);
  store->setInt("AgreeCount", 1);
  store->setString("name", "Ada");
  store->waitForWriter();  // tried, and refused
  EXPECT_EQ(store->uncommittedCount(), 2u);
  EXPECT_EQ(store->getInt("AgreeCount"), 1);
  EXPECT_EQ(store->getString("name"), "Ada");
  EXPECT_EQ(linesWith(warnings.str(), "cannot save settings to " + path), 1) << warnings.str();

  mend();
  ASSERT_TRUE(eventually([&] { return store->uncommittedCount() == 0; }));
  std::ostringstream quiet;
  auto file = SettingsStore::open(path, quiet);
  EXPECT_EQ(file->getInt("AgreeCount"), 1);
  EXPECT_EQ(file->getString("name"), "Ada");
  EXPECT_EQ(file->getInt("volume"), c.fresh ? 0 : 3);
  store.reset();
  EXPECT_EQ(linesWith(warnings.str(), "lost"), 0) << warnings.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWriterAtStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Quitting while another program holds the file: the store gives up after its grace, without
// waiting for the other to let go, and names what is lost.
TEST(SettingsWriter, ClosingWhileTheFileIsHeldNamesWhatIsLost) {
  TempDir dir;
  const std::string path = madeSettingsFile(dir);
  OtherProgram other(path);
  other.run("BEGIN EXCLUSIVE");
  std::ostringstream warnings;
  auto store = SettingsStore::open(path, warnings);
  store->setInt("volume", 4);
  store->setString("name", "Ada");
  store.reset();
  other.run("COMMIT");
  EXPECT_EQ(linesWith(warnings.str(), R"(these changes are lost: "name", "volume")"), 1) << warnings.str();
  std::ostringstream quiet;
  EXPECT_EQ(SettingsStore::open(path, quiet)->getInt("volume"), 3);
}

}  // namespace
