// Independent pieces of work shared out over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs task(0) .. task(count - 1), each once, on up to `threads` threads (the caller's among
// them, and no more than the machine has cores), and returns when all have ended. Tasks must
// not touch what another task touches, and must not throw: each keeps its own failures. Where
// the game runs on one thread (the browser build), the tasks run one after another.
void runInParallel(size_t count, size_t threads, const std::function<void(size_t index)>& task);

}  // namespace engine
