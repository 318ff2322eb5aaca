/*
 * Checks that a recorded script gives the same answers each time it is run. For each seed a monkey
 * child writes a trace and its own answers, then the game's binary replays that trace twice, and
 * each replay's standard output is compared with the monkey's answers. Scripts run on several
 * threads, and the counts and failures are gathered under one lock after the three programs of a
 * script have ended.
 */
#include "soak/repeat_soak.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "soak/files.h"
#include "soak/parallel.h"
#include "soak/process.h"

namespace soak {

namespace {

// The number of scripts is fixed in both forms; the budget only picks between them, and its
// deadline is not asked.
constexpr int kShortScripts = 1;
constexpr long long kShortEvents = 400;
constexpr int kLongScripts = 4;
constexpr long long kLongEvents = 3000;
constexpr double kRunSeconds = 600;

long long lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

}  // namespace

Report repeatSoak(const Budget& budget, const std::string& outFolder) {
  Report report{"same script, same answers"};
  std::mutex lock;
  long long lines = 0, answers = 0, identical = 0, runs = 0;
  const long long events = budget.isShort ? kShortEvents : kLongEvents;
  auto script = [&](int index) {
    // Seeds of their own, apart from the monkey part's.
    const std::string seed = std::to_string(1000 + index);
    const std::string trace = outFolder + "/repeat-" + seed + ".txt", expected = trace + ".answers";
    Finished monkey = runToEnd({"/proc/self/exe", "monkey-run", seed, std::to_string(events), trace, expected},
                               kRunSeconds, sanitizerEnvironment());
    std::vector<Finished> replays;
    for (int run = 0; run < 2; ++run)
      replays.push_back(runToEnd({TILVORA_BINARY, "--headless", "--seed", seed, "--script", trace}, kRunSeconds,
                                 sanitizerEnvironment()));
    const std::string own = readFile(expected);
    std::lock_guard<std::mutex> hold(lock);
    lines += lineCount(readFile(trace));
    answers += lineCount(own);
    // Starts false if the monkey itself crashed, so the files are kept even when both replays
    // match.
    bool same = crashOf(monkey).empty();
    for (const Finished& replay : replays) {
      ++runs;
      std::string crash = crashOf(replay);
      if (!crash.empty()) report.failures.push_back("seed " + seed + ": " + crash);
      // The whole output must match byte for byte, and a replay that crashed does not count even
      // if its output does.
      if (replay.out == own && crash.empty()) ++identical;
      else same = false;
    }
    // The trace and the expected answers stay on disk only when needed to see the difference
    // again.
    if (same) {
      std::filesystem::remove(trace);
      std::filesystem::remove(expected);
    } else {
      report.failures.push_back("seed " + seed + ": the answers differ; tilvora --headless --seed " + seed +
                                " --script " + trace + " against " + expected);
    }
  };
  inParallel(budget.isShort ? kShortScripts : kLongScripts, script);
  report.figure("scripts", budget.isShort ? kShortScripts : kLongScripts);
  report.figure("lines", lines);
  report.figure("answers", answers);
  report.figure("runs", runs);
  report.figure("runs identical", identical);
  return report;
}

}  // namespace soak
