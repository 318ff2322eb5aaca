/*
 * Draws integers from the queue first and from the seeded generator otherwise; a queued value in
 * range leaves the generator's state untouched.
 */
#include "engine/core/random.h"

#include <utility>

namespace engine {

Random::Random(uint64_t seed) { setSeed(seed); }

void Random::queue(int value) { queued_.push_back(value); }

uint64_t Random::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::range(int min, int max) {
  if (max < min) std::swap(min, max);
  if (!queued_.empty()) {
    int value = queued_.front();
    queued_.pop_front();
    if (value >= min && value <= max) return value;
    if (!error_)
      error_ = "queued draw " + std::to_string(value) + " is outside the draw's range " +
               std::to_string(min) + " to " + std::to_string(max);
  }
  // Widened to 64 bits, so even the full int range gives its span of 2^32 without overflow.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  // Rejection sampling: drop the top sliver of values that would favour small results.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  // limit is a multiple of span, so every remainder is equally likely; for 1 to 6 only the top 4
  // of the 2^64 values are redrawn.
  uint64_t draw;
  do draw = next();
  while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

std::optional<std::string> Random::takeError() { return std::exchange(error_, std::nullopt); }

}  // namespace engine
