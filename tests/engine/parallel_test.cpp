// Work shared out over the cores: every piece once, on no more threads than asked.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/parallel.h"

namespace {

// Runs counted tasks for several mixes of task and thread numbers, noting how often each index ran
// and on which threads.
TEST(RunInParallel, RunsEveryTaskOnceOnAtMostTheThreadsAsked) {
  struct Case {
    size_t count, threads;
  };
  for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 8}, Case{200, 1}, Case{200, 6}}) {
    SCOPED_TRACE(testing::Message() << c.count << " tasks on " << c.threads << " threads");
    std::vector<std::atomic<int>> runs(c.count);
    std::mutex lock;
    std::set<std::thread::id> threads;
    engine::runInParallel(c.count, c.threads, [&](size_t i) {
      ++runs[i];
      // The set needs the lock; the counters are atomic and do not.
      std::lock_guard<std::mutex> hold(lock);
      threads.insert(std::this_thread::get_id());
    });
    for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(runs[i], 1) << "task " << i;
    // Three tasks on 8 threads may use at most 3.
    EXPECT_LE(threads.size(), std::min(c.threads, std::max<size_t>(c.count, 1)));
    // A single thread must be the caller's own; with no tasks the set is empty and has no first
    // element.
    if (c.threads == 1 && c.count > 0) {
      EXPECT_EQ(*threads.begin(), std::this_thread::get_id());
    }
  }
}

}  // namespace
