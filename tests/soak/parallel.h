// Runs numbered jobs on as many threads as the machine has cores: the soaks' runs of the game
// are separate programs, so they go side by side.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace soak {

// Calls job(0) ... job(count - 1), several at once; `keepGoing` is asked before each job is
// begun, and once it says no the remaining jobs are not begun.
inline void inParallel(int count, const std::function<void(int)>& job,
                       const std::function<bool()>& keepGoing = [] { return true; }) {
  std::atomic<int> next = 0;
  int workers = std::max(1, std::min<int>(count, int(std::thread::hardware_concurrency())));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back([&] {
      for (int i; keepGoing() && (i = next++) < count;) job(i);
    });
  for (std::thread& thread : threads) thread.join();
}

}  // namespace soak
