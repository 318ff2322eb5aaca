/*
 * Runs many seeded monkeys, each in a child copy of this program, and adds up how they ended.
 * monkeySoak starts its own executable with the monkey-run arguments, which lead to runMonkey in
 * the child; the child prints one line of figures and the parent parses it back from the child's
 * standard output. How a child ended and what it wrote to standard error decide whether its seed
 * becomes a failure. The jobs run on several threads, so the totals and the report change only
 * under one lock.
 */
#include "soak/monkey_soak.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "soak/monkey.h"
#include "soak/parallel.h"
#include "soak/process.h"

namespace soak {

namespace {

// A stream that keeps nothing, for answers nobody reads.
struct NullBuffer : std::streambuf {
  // Returning the character counts as success, so the stream stays good however much is written to
  // it.
  int overflow(int c) override { return c; }
};

constexpr long long kShortEvents = 1500;
constexpr int kShortRuns = 2;
constexpr long long kLongEvents = 4000;
constexpr int kMostRuns = 1000000;
// Far more than a run needs even in the sanitizer build on two cores: a run still going then
// has hung.
constexpr double kRunSeconds = 300;

}  // namespace

int runMonkey(uint64_t seed, long long events, const std::string& traceFile, const std::string& answersFile) {
  std::ofstream trace(traceFile);
  NullBuffer nothing;
  std::ostream discard(&nothing);
  std::ofstream answersOut;
  if (!answersFile.empty()) answersOut.open(answersFile);
  Monkey monkey(seed, trace, answersFile.empty() ? discard : answersOut);
  monkey.start();
  for (long long i = 0; i < events; ++i) {
    monkey.act();
    // A crash loses nothing of the trace up to the event that caused it.
    trace.flush();
  }
  const MonkeyFigures& figures = monkey.figures();
  // monkeySoak reads this line back as label, number, label, number, so each label must stay one
  // word and the order must match there.
  std::cout << "events " << figures.events << " frames " << figures.frames << " gameOvers "
            << figures.gameOvers << std::endl;
  return 0;
}

Report monkeySoak(const Budget& budget, const std::string& outFolder) {
  Report report{"monkey"};
  std::mutex lock;
  long long events = 0, frames = 0, gameOvers = 0, runs = 0, crashes = 0, gameFailures = 0;
  const long long perRun = budget.isShort ? kShortEvents : kLongEvents;
  auto one = [&](int index) {
    // Jobs count from 0 and seeds from 1: job 0 runs seed 1 and writes monkey-1.txt, so no two
    // jobs share a trace.
    const uint64_t seed = uint64_t(index) + 1;
    const std::string trace = outFolder + "/monkey-" + std::to_string(seed) + ".txt";
    Finished run = runToEnd({"/proc/self/exe", "monkey-run", std::to_string(seed), std::to_string(perRun), trace},
                            kRunSeconds, sanitizerEnvironment());
    std::string crash = crashOf(run);
    // crashOf knows sanitizer reports, hangs and signals only; a plain non-zero exit is added
    // here.
    if (crash.empty() && run.ending.exitCode != 0) crash = "exit status " + std::to_string(run.ending.exitCode);
    std::istringstream said(run.out);
    std::string word;
    // A child that died before printing leaves these at zero, so its run counts but adds no
    // events.
    long long e = 0, f = 0, g = 0;
    said >> word >> e >> word >> f >> word >> g;
    // A failure inside the game's code is said on stderr and ends only that call.
    long long failures = 0;
    for (size_t at = run.err.find(" failed"); at != std::string::npos; at = run.err.find(" failed", at + 1))
      ++failures;
    // Taken only after the child has ended, so children still run side by side.
    std::lock_guard<std::mutex> hold(lock);
    ++runs;
    events += e, frames += f, gameOvers += g, gameFailures += failures;
    if (!crash.empty()) ++crashes;
    if (!crash.empty() || failures > 0) {
      report.failures.push_back("seed " + std::to_string(seed) + ": " + (crash.empty() ? "a failure in the game" : crash) +
                                "; replay: tilvora --headless --seed " + std::to_string(seed) + " --script " + trace +
                                "\n    " + run.err.substr(0, 2000));
    } else {
      std::filesystem::remove(trace);
    }
  };
  // The short form does its two runs whatever the deadline; in the long form the deadline is asked
  // before each run.
  inParallel(budget.isShort ? kShortRuns : kMostRuns, one, [&] { return budget.isShort || budget.timeLeft(); });
  report.figure("runs", runs);
  report.figure("events", events);
  report.figure("frames", frames);
  report.figure("game overs", gameOvers);
  report.figure("crashes, sanitizer reports and hangs", crashes);
  report.figure("failures in the game", gameFailures);
  // With no run begun there would be no other failure, and the soak would pass having tried
  // nothing.
  if (events == 0) report.failures.push_back("no monkey ran");
  return report;
}

}  // namespace soak
