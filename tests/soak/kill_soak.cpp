#include "soak/kill_soak.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/settings_store.h"
#include "soak/parallel.h"
#include "soak/process.h"

namespace soak {

namespace {

constexpr int kShortKills = 8;
constexpr int kWritesPerLife = 300;
constexpr double kLifeSeconds = 60;  // a life that has not answered its first write by then hung

// Writes by key: the value as the protocol wrote it, an integer's digits or text that begins
// "text ".
using Written = std::map<std::string, std::string>;

struct Life {
  long long written = 0;   // writes sent
  long long reported = 0;  // writes whose query was answered before the kill
  std::string problem;     // a crash or hang, or a warning of the store
};

// One life of the game: a batch of writes sent at once, a kill at a random moment after the
// first answer. Adds the reported writes to `reported`.
Life liveAndDie(const std::string& file, long long& next, std::mt19937& random, Written& reported) {
  Process game({TILVORA_BINARY, "--headless", "--settings", file}, sanitizerEnvironment());
  std::vector<std::pair<std::string, std::string>> batch;
  std::string commands;
  for (int i = 0; i < kWritesPerLife; ++i, ++next) {
    std::string key = "soak_" + std::to_string(next);
    std::string value = next % 2 ? std::to_string(int32_t(random())) : "text " + std::to_string(random());
    commands += (next % 2 ? "setting " : "setting-string ") + key + " " + value + "\nquery ack " +
                std::to_string(i) + "\n";
    batch.emplace_back(key, value);
  }
  Life life;
  life.written = kWritesPerLife;
  game.send(commands);
  std::string out;
  auto started = std::chrono::steady_clock::now();
  while (out.find('\n') == std::string::npos && game.receive(out, 0.1) &&
         std::chrono::steady_clock::now() - started < std::chrono::duration<double>(kLifeSeconds)) {
  }
  auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 40000);
  while (std::chrono::steady_clock::now() < killAt && game.receive(out, 0.001)) {
  }
  game.kill(SIGKILL);
  // What it wrote before it died was said before it died.
  while (game.receive(out, 1)) {
  }
  Finished finished{game.wait(kLifeSeconds), out, game.errorOutput()};
  if (finished.ending.signal == SIGKILL) finished.ending.signal = 0;
  life.problem = crashOf(finished);
  if (life.problem.empty() && out.find('\n') == std::string::npos)
    life.problem = "no answer in " + std::to_string(int(kLifeSeconds)) + " s (exit status " +
                   std::to_string(finished.ending.exitCode) + ")";
  if (!life.problem.empty() || !finished.err.empty())
    life.problem += (life.problem.empty() ? "the game said: " : "; the game said: ") + finished.err.substr(0, 800);
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (size_t at = line.find("\"query\":\"ack "); at != std::string::npos && line.back() == '}')
      life.reported = std::max(life.reported, std::stoll(line.substr(at + 13)) + 1);
  for (long long i = 0; i < life.reported; ++i) reported[batch[size_t(i)].first] = batch[size_t(i)].second;
  return life;
}

// The reported writes that the file does not hold; the store's warnings in `warnings`.
long long lostWrites(const std::string& file, const Written& reported, std::ostringstream& warnings) {
  auto store = engine::SettingsStore::open(file, warnings);
  long long lost = 0;
  for (const auto& [key, value] : reported) {
    bool isText = value.rfind("text ", 0) == 0;
    if ((isText ? store->getString(key) : std::to_string(store->getInt(key, -1))) != value || !store->hasKey(key))
      ++lost;
  }
  return lost;
}

}  // namespace

Report killSoak(const Budget& budget, const std::string& outFolder) {
  Report report{"kills during settings writes"};
  std::mutex lock;
  std::atomic<int> tickets = 0;
  long long kills = 0, midWrite = 0, reportedCount = 0, lost = 0;
  const int workers = budget.isShort ? 2 : int(std::max(1u, std::thread::hardware_concurrency()));
  auto worker = [&](int index) {
    const std::string file = outFolder + "/settings-" + std::to_string(index) + ".db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
    std::mt19937 random(uint32_t(index) + 1);
    Written reported;
    long long next = 0;
    while (budget.isShort ? tickets++ < kShortKills : budget.timeLeft()) {
      Life life = liveAndDie(file, next, random, reported);
      std::ostringstream warnings;
      long long missing = lostWrites(file, reported, warnings);
      std::lock_guard<std::mutex> hold(lock);
      ++kills;
      midWrite += life.reported < life.written;
      reportedCount += life.reported;
      lost += missing;
      if (!life.problem.empty()) report.failures.push_back(file + ": " + life.problem);
      if (missing) report.failures.push_back(file + ": " + std::to_string(missing) + " reported writes lost");
      if (!warnings.str().empty()) report.failures.push_back(file + ": the store said: " + warnings.str());
      if (!report.passed()) return;
    }
  };
  inParallel(workers, worker);
  report.figure("kills", kills);
  report.figure("kills in the middle of the writes", midWrite);
  report.figure("writes reported", reportedCount);
  report.figure("reported writes lost", lost);
  return report;
}

}  // namespace soak
