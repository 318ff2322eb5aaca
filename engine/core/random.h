// The game's one source of random integers: uniform, both ends included.
//
// Tests and the automation protocol can queue exact values: each draw then takes the next
// queued value, which must lie in the draw's range. A queued value outside the range is a
// script error: the draw is recorded as failed (see takeError) and answers from the generator
// instead, so the game never sees an impossible value. With the queue empty, draws come from a
// seeded generator (splitmix64 and an unbiased bounded draw, the same on every platform).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1);

  void setSeed(uint64_t seed) { state_ = seed; }
  // The generator's whole state: set back, the draws that follow are the ones that followed it
  // (the queue is not part of it).
  uint64_t state() const { return state_; }
  void setState(uint64_t state) { state_ = state; }
  // A uniform integer from min to max, both included (max < min is read as the swapped range).
  int range(int min, int max);
  void queue(int value);
  size_t queued() const { return queued_.size(); }
  // The message of the first out-of-range queued draw since the last call, if any.
  std::optional<std::string> takeError();

 private:
  uint64_t next();
  uint64_t state_ = 1;
  std::deque<int> queued_;
  std::optional<std::string> error_;
};

}  // namespace engine
