/*
 * Holds the newest uncommitted value of each key in waiting_ and hands copies of that set to the
 * backend, on the caller's thread or on its own. mutex_ guards the shared state, and changed_
 * serves both directions: it wakes the thread for new work and wakes callers when an attempt ends.
 * Writes are numbered from 1, and comparing those numbers tells which values an attempt covered
 * and which arrived during it.
 */
#include "engine/storage/settings_writer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Takes the map as auto because its Waiting type is private to the writer. It locks nothing: pass
// a copy, or hold mutex_.
std::map<std::string, StoredValue> valuesOf(const auto& waiting) {
  std::map<std::string, StoredValue> values;
  for (const auto& [key, entry] : waiting) values.emplace(key, entry.value);
  return values;
}

// How much room a value takes where it is kept, near enough to put the short ones first.
size_t roomOf(const std::string& key, const StoredValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  // An integer counts the same whatever its digits: under "volume" it takes 6 + 12 = 18, while the
  // text "on" there takes 8.
  return key.size() + (text ? text->size() : 12);
}

}  // namespace

SettingsWriter::SettingsWriter(SettingsBackend& backend, Mode mode, std::string location, SayLine say)
    : backend_(backend), mode_(mode), location_(std::move(location)), say_(std::move(say)) {
  // Started in the body, once every member that run() uses has been initialised.
  if (mode_ == Mode::Background) thread_ = std::thread([this] { run(); });
}

SettingsWriter::~SettingsWriter() {
  std::string ignored;
  if (thread_.joinable()) close(std::chrono::milliseconds(0), ignored);
}

void SettingsWriter::write(const std::string& key, StoredValue value) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Replaces a value still waiting under the key, with a new number, so the older one may never
  // reach the backend.
  waiting_[key] = {std::move(value), ++written_};
  if (mode_ == Mode::AtOnce)
    attempt(lock);
  else
    changed_.notify_all();
}

void SettingsWriter::retryNow() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Leaving early keeps retryAsked_ from being set with nothing to retry, which would cut short a
  // later pause.
  if (waiting_.empty()) return;
  retryAsked_ = true;
  if (mode_ == Mode::AtOnce)
    attempt(lock);
  else
    changed_.notify_all();
}

std::optional<StoredValue> SettingsWriter::waiting(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = waiting_.find(key);
  if (found == waiting_.end()) return std::nullopt;
  return found->second.value;
}

std::map<std::string, StoredValue> SettingsWriter::allWaiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return valuesOf(waiting_);
}

size_t SettingsWriter::waitingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return waiting_.size();
}

void SettingsWriter::waitUntilTried() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Fixed on entry, so writes made during the wait do not prolong it: with written_ at 7, an
  // attempt covering 7 ends it, even a failed one.
  const uint64_t target = written_;
  changed_.wait(lock, [&] { return tried_ >= target || waiting_.empty() || stopping_; });
}

std::map<std::string, StoredValue> SettingsWriter::close(std::chrono::milliseconds grace,
                                                         std::string& reason) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (mode_ == Mode::AtOnce) {
    if (!waiting_.empty()) attempt(lock);
  } else if (thread_.joinable()) {
    closing_ = true;
    // Ends a pause under way so that the first closing attempt starts at once; later failures
    // pause for kRetryPause again.
    retryAsked_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, grace, [&] { return waiting_.empty(); });
    // Past the grace a commit under way gives up waiting for another program's lock.
    stopping_ = true;
    backend_.stopWaiting();
    changed_.notify_all();
    // The thread needs mutex_ to finish its attempt, so joining with the lock held would hang.
    lock.unlock();
    thread_.join();
    lock.lock();
  }
  // This is the last failure ever met, even if later attempts succeeded, so it means something
  // only when the returned map is not empty.
  reason = lastReason_;
  return valuesOf(waiting_);
}

void SettingsWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (waiting_.empty()) {
      if (closing_) break;
      changed_.wait(lock, [&] { return !waiting_.empty() || closing_ || stopping_; });
      continue;
    }
    // After a failure with nothing new to write, a pause before the next attempt.
    if (failing_ && tried_ == written_ && !retryAsked_)
      changed_.wait_for(lock, kRetryPause, [&] { return stopping_ || retryAsked_ || written_ != tried_; });
    // Checked again because the pause above can also end by stopping_.
    if (!stopping_) attempt(lock);
  }
}

void SettingsWriter::attempt(std::unique_lock<std::mutex>& lock) {
  const std::map<std::string, Waiting> batch = waiting_;
  const uint64_t covered = written_;
  retryAsked_ = false;
  std::string reason;
  bool saved;
  if (mode_ == Mode::Background) {
    // Lets the game read and write while the commit runs, which is why the batch is a copy.
    lock.unlock();
    saved = backend_.write(valuesOf(batch), reason);
    lock.lock();
  } else {
    saved = backend_.write(valuesOf(batch), reason) || writeWhatFits(batch, reason);
  }
  if (saved) {
    // Erases an entry only if its number is unchanged: when number 4 is being committed and the
    // same key is written again as 5, the newer value stays waiting.
    for (const auto& [key, entry] : batch)
      if (auto still = waiting_.find(key); still != waiting_.end() && still->second.number == entry.number)
        waiting_.erase(still);
    failing_ = false;
  } else {
    lastReason_ = reason;
    // say_ runs with mutex_ held, so it must not call back into this writer.
    if (!failing_)
      say_("cannot save settings to " + location_ + " (" + reason + "); this run keeps the changes and saves them " +
           (mode_ == Mode::Background ? "as soon as they can be saved" : "with the next one that can be saved"));
    failing_ = true;
  }
  // Moves on after a failure too, which is what releases waitUntilTried().
  tried_ = std::max(tried_, covered);
  changed_.notify_all();
}

bool SettingsWriter::writeWhatFits(const std::map<std::string, Waiting>& batch, std::string& reason) {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : batch) keys.push_back(key);
  std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
    return roomOf(a, batch.at(a).value) < roomOf(b, batch.at(b).value);
  });
  // Doubles as the mark that no refusal has been kept yet, so the first one replaces the batch's
  // reason. Of three values with the second refused, the other two leave waiting_ and the result
  // is false.
  bool all = true;
  for (const std::string& key : keys) {
    std::string refusal;
    if (backend_.write({{key, batch.at(key).value}}, refusal))
      waiting_.erase(key);
    else if (all)
      all = false, reason = refusal;
  }
  return all;
}

}  // namespace engine
