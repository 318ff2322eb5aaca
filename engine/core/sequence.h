// Timed sequences: C++20 coroutines that run on the main thread across frames.
//
// A sequence is started by a component (Component::startSequence) and runs at once up to its
// first wait. It then resumes on a later frame, when its wait is over:
//   co_await WaitSeconds{s}   s seconds of game time (stands still while the time scale is 0);
//                             resumes on the first frame at or past the due time
//   co_await NextFrame{}      the next frame
//   co_await EndOfFrame{}     after this frame's drawing
//   co_await WaitUntil{pred}  the first frame on which pred() holds (tested once per frame)
//   co_await otherTask()      runs a nested sequence to its end, as part of this one
// A wait never ends in the frame it began, except EndOfFrame. Sequences that resume in the same
// frame resume in the order in which they were started. A sequence ends with its owner object:
// its coroutine frame is destroyed, so its locals' destructors run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object_ref.h"

namespace engine {

class Scheduler;
struct Sequence;

class Task {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Sequence* sequence = nullptr;
    coro::coroutine_handle<> continuation;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a task runs it as a nested part of the awaiting sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  coro::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();

 private:
  friend class Scheduler;
  explicit Task(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What a suspended sequence waits for.
struct Wait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double due = 0;                // game time, for Seconds
  uint64_t sinceFrame = 0;       // the frame in which the wait began
  std::function<bool()> until;   // for Until
};

struct Sequence {
  uint64_t startOrder = 0;
  ObjectRef owner;
  Component* ownerComponent = nullptr;
  Scheduler* scheduler = nullptr;
  Task root;
  coro::coroutine_handle<> current;  // the innermost coroutine, resumed when the wait is over
  Wait wait;
  bool finished = false;
  bool cancelled = false;
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};

// What the scheduler does with a failure that ended a sequence (the world hands it to the
// engine's policy: thrown out of the frame in tests, one line on stderr in the game).
using FailureHandler = std::function<void(const char* where, std::exception_ptr error)>;

// Runs the sequences of one world.
class Scheduler {
 public:
  // The game clock the seconds waits read, and the frame counter.
  Scheduler(const double& gameTime, const uint64_t& frame);
  ~Scheduler();

  void setFailureHandler(FailureHandler handler);
  // Starts a sequence owned by a component and runs it to its first wait.
  void start(Component& owner, Task task);
  // Resumes the sequences whose seconds, frame or condition wait is over, in start order.
  void resumeDue();
  // Resumes the sequences waiting for the end of the frame, in start order.
  void resumeEndOfFrame();
  // Ends every sequence of a component (its owner is being destroyed, or it asked to stop).
  void cancelOwnedBy(const Component* owner);
  // Ends every sequence (the scene is being replaced).
  void cancelAll();
  // Number of sequences that have not ended.
  size_t running() const;

  double gameTime() const { return gameTime_; }
  uint64_t frame() const { return frame_; }

 private:
  void resume(Sequence& sequence);
  void sweep();
  bool due(const Sequence& sequence) const;

  const double& gameTime_;
  const uint64_t& frame_;
  uint64_t nextStartOrder_ = 1;
  int resuming_ = 0;
  std::vector<std::unique_ptr<Sequence>> sequences_;  // in start order
  FailureHandler failureHandler_;
};

}  // namespace engine
