// The settings store's writer: takes the game's writes in order and commits them to a backend,
// either at once on the caller's thread (memory, the browser's localStorage, both synchronous
// and quick) or on a thread of its own (a file, where another program's lock or a full disk can
// hold a commit up for seconds, which no frame of the game may wait for).
//
// Order and durability: writes wait as one set of values, the latest under each key; each
// attempt commits every value waiting at that moment in one batch, all or none, so the backend
// only ever holds a state the game itself held, and a write that has been committed stays. A
// batch that fails is said once (until one succeeds again) and stays waiting: it is tried again
// with the next write and, on the writer's thread, every moment until it lands.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/settings_backend.h"

namespace engine {

class SettingsWriter {
 public:
  enum class Mode {
    AtOnce,      // each write is tried before write() returns
    Background,  // writes are committed on the writer's own thread; write() never waits
  };
  // Says one line on the warning stream; called on the writer's thread in Background mode.
  using SayLine = std::function<void(const std::string& line)>;

  // A writer to `backend` (which must outlive it), naming `location` in its lines. In
  // Background mode the backend is used on the writer's thread alone.
  SettingsWriter(SettingsBackend& backend, Mode mode, std::string location, SayLine say);
  // Stops as close() does, when it has not been closed.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  // Takes `value` under `key`, to be committed after every earlier write.
  void write(const std::string& key, StoredValue value);
  // Tries what is waiting once more now (AtOnce) or at once (Background): the page about to be
  // hidden, a moment that may be the last.
  void retryNow();
  // The value waiting under key, not committed yet.
  std::optional<StoredValue> waiting(const std::string& key) const;
  // Every value waiting.
  std::map<std::string, StoredValue> allWaiting() const;
  // How many keys wait to be committed.
  size_t waitingCount() const;
  // Returns once every write made so far has been committed, or tried and said to fail.
  void waitUntilTried();
  // Tries what is waiting for at most `grace`, then stops the thread. Returns what could not be
  // committed, with the last reason in `reason`.
  std::map<std::string, StoredValue> close(std::chrono::milliseconds grace, std::string& reason);

  // How long a failed batch waits before the writer's thread tries it again.
  static constexpr std::chrono::milliseconds kRetryPause{200};

 private:
  struct Waiting {
    StoredValue value;
    uint64_t number;  // the write's place in the order
  };
  void run();
  // One attempt at everything waiting; called with `lock` held, which it lets go meanwhile in
  // Background mode.
  void attempt(std::unique_lock<std::mutex>& lock);
  // A refused batch, one value at a time, the shortest first: a store that is full may still
  // take a short value (the terms agreement) where a long record does not fit.
  bool writeWhatFits(const std::map<std::string, Waiting>& batch, std::string& reason);

  SettingsBackend& backend_;
  const Mode mode_;
  const std::string location_;
  const SayLine say_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Waiting> waiting_;
  uint64_t written_ = 0;     // writes taken so far
  uint64_t tried_ = 0;       // writes that the last finished attempt covered
  bool failing_ = false;     // the last attempt failed and was said
  bool retryAsked_ = false;  // retryNow() since the last attempt
  bool closing_ = false;     // close() has begun: try once more, then stop
  bool stopping_ = false;    // the grace is over: stop after the attempt under way
  std::string lastReason_;
  std::thread thread_;
};

}  // namespace engine
