/*
 * Shares numbered tasks out through one atomic counter that the caller and its helper threads draw
 * from until it reaches count; the build without threads simply loops.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

void runInParallel(size_t count, size_t, const std::function<void(size_t index)>& task) {
  for (size_t i = 0; i < count; ++i) task(i);
}

#else

void runInParallel(size_t count, size_t threads, const std::function<void(size_t index)>& task) {
  std::atomic<size_t> next{0};
  // An exception leaving a task ends the program here.
  auto work = [&]() noexcept {
    for (size_t i = next++; i < count; i = next++) task(i);
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t wanted = std::min({threads, count, cores});
  std::vector<std::thread> helpers;
  for (size_t i = 1; i < wanted; ++i) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones there are share the rest
    }
  }
  work();
  // The helpers hold references to this call's locals, so all must end before it returns.
  for (std::thread& helper : helpers) helper.join();
}

#endif

}  // namespace engine
