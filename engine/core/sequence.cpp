/*
 * Drives timed sequences as coroutines on one thread. Starting a task wraps it in a Sequence and
 * resumes it at once; each wait it awaits records in that Sequence what to wait for and which
 * coroutine to wake, then control returns to the scheduler. The frame's two passes later test
 * those records and resume what is over. Nested tasks share their awaiter's Sequence and hand
 * control to and from each other directly, so the scheduler resumes only the innermost one. Ended
 * sequences are flagged first and destroyed by a sweep once no coroutine is running.
 */
#include "engine/core/sequence.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// A due time counts as reached when the summed frame lengths are within this of it, so that
// 48 frames of 1/60 s reach 0.8 s although their float sum falls a hair short.
constexpr double kDueTolerance = 1e-9;

Sequence& sequenceOf(Task::Handle h) {
  Sequence* sequence = h.promise().sequence;
  assert(sequence && "a sequence's wait must run inside Component::startSequence");
  return *sequence;
}

// The frame stamp is what keeps due() from ending a wait in the frame it began. Storing h as
// current makes the next resume enter the coroutine that awaited, which may be deep inside nested
// tasks.
void beginWait(Task::Handle h, Wait wait) {
  Sequence& sequence = sequenceOf(h);
  wait.sinceFrame = sequence.scheduler->frame();
  sequence.wait = std::move(wait);
  sequence.current = h;
}
}  // namespace

// Returning a handle passes control straight to it. A nested task thus continues its awaiter
// within the same resume, while a root returns the no-op coroutine, which gives control back to
// Scheduler::resume.
coro::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) {
    if (promise.sequence) promise.sequence->current = promise.continuation;
    return promise.continuation;
  }
  if (promise.sequence) promise.sequence->finished = true;
  return coro::noop_coroutine();
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// The Task owns the coroutine frame. A nested Task lives in its awaiter's frame, so destroying the
// root's frame destroys the whole chain below it.
Task::~Task() {
  if (handle_) handle_.destroy();
}

// The child needs the sequence pointer before it runs, because its own waits look the sequence up
// through their promise. Tasks start suspended, so returning the handle is what starts the child.
coro::coroutine_handle<> Task::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.sequence = awaiting.promise().sequence;
  child.continuation = awaiting;
  if (child.sequence) child.sequence->current = handle_;
  return handle_;
}

// Rethrows the child's failure inside the awaiter, which may catch it; uncaught, it climbs level
// by level to the root, where Scheduler::resume reads it.
void Task::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitSeconds::await_suspend(Task::Handle h) const {
  Sequence& sequence = sequenceOf(h);
  // At game time 2.0, a wait of 0.8 s is due at 2.8. The zero is a placeholder that beginWait
  // replaces with the current frame.
  beginWait(h, Wait{Wait::Kind::Seconds, sequence.scheduler->gameTime() + seconds, 0, {}});
}
void NextFrame::await_suspend(Task::Handle h) const {
  beginWait(h, Wait{Wait::Kind::NextFrame, 0, 0, {}});
}
void EndOfFrame::await_suspend(Task::Handle h) const {
  beginWait(h, Wait{Wait::Kind::EndOfFrame, 0, 0, {}});
}
void WaitUntil::await_suspend(Task::Handle h) const {
  beginWait(h, Wait{Wait::Kind::Until, 0, 0, condition});
}

// Keeps references, not copies, so both counters must outlive the scheduler.
Scheduler::Scheduler(const double& gameTime, const uint64_t& frame) : gameTime_(gameTime), frame_(frame) {}

Scheduler::~Scheduler() { sequences_.clear(); }

void Scheduler::setFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

void Scheduler::start(Component& owner, Task task) {
  if (!task.valid()) return;
  auto sequence = std::make_unique<Sequence>();
  sequence->startOrder = nextStartOrder_++;
  sequence->owner = owner.gameObject().ref();
  sequence->ownerComponent = &owner;
  sequence->scheduler = this;
  sequence->current = task.handle_;
  task.handle_.promise().sequence = sequence.get();
  sequence->root = std::move(task);
  // The Sequence is on the heap, so this reference holds even if the task starts further sequences
  // and the vector grows.
  Sequence& started = *sequence;
  sequences_.push_back(std::move(sequence));
  resume(started);
}

void Scheduler::resume(Sequence& sequence) {
  sequence.wait = Wait{};
  // A counter rather than a flag, since a running sequence may start another and so nest this
  // call. A coroutine's exception is stored in its promise, so the decrement is reached after a
  // failure too.
  ++resuming_;
  sequence.current.resume();
  --resuming_;
  Task::Handle root = sequence.root.handle_;
  if (root.done()) {
    sequence.finished = true;
    if (root.promise().error) {
      std::exception_ptr error = std::exchange(root.promise().error, nullptr);
      if (!failureHandler_) std::rethrow_exception(error);
      failureHandler_("a timed sequence", error);  // the sequence has ended; the frame goes on
    }
  }
}

bool Scheduler::due(const Sequence& sequence) const {
  const Wait& wait = sequence.wait;
  if (frame_ <= wait.sinceFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::Seconds: return gameTime_ + kDueTolerance >= wait.due;
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::Until: return wait.until();
    // End-of-frame waits belong to resumeEndOfFrame, so this pass must leave them alone.
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::None: return false;
  }
  return false;
}

void Scheduler::resumeDue() {
  // Sequences started during the pass land beyond count and have already run to their first wait.
  // Indices stay valid because sweep() removes nothing while a sequence runs.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    Sequence& sequence = *sequences_[i];
    if (sequence.finished || sequence.cancelled || !sequence.owner) continue;
    if (due(sequence)) resume(sequence);
  }
  sweep();
}

void Scheduler::resumeEndOfFrame() {
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    Sequence& sequence = *sequences_[i];
    if (sequence.finished || sequence.cancelled || !sequence.owner) continue;
    // No frame check here: this wait may end in the frame it began. One that waits for the end of
    // the frame again is not revisited until the next frame's pass.
    if (sequence.wait.kind == Wait::Kind::EndOfFrame) resume(sequence);
  }
  sweep();
}

// When called from a running sequence this only sets the flag; that sequence runs on to its next
// wait, is never resumed again, and goes in a later sweep.
void Scheduler::cancelOwnedBy(const Component* owner) {
  for (auto& sequence : sequences_)
    if (sequence->ownerComponent == owner) sequence->cancelled = true;
  sweep();
}

void Scheduler::cancelAll() {
  for (auto& sequence : sequences_) sequence->cancelled = true;
  sweep();
}

size_t Scheduler::running() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) {
    return !s->finished && !s->cancelled;
  }));
}

// Destroys ended sequences; never while a sequence is running, since its frame may be the
// one asking.
void Scheduler::sweep() {
  if (resuming_ > 0) return;
  std::erase_if(sequences_, [](const auto& s) { return s->finished || s->cancelled; });
}

}  // namespace engine
