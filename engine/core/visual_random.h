// The generator of visual-only randomness (particle spread and the like); never the game's
// random source, so effects do not change scripted draws or replays.
#pragma once

#include <memory>

namespace engine {

class VisualRandom {
 public:
  VisualRandom();
  ~VisualRandom();
  VisualRandom(const VisualRandom&) = delete;
  VisualRandom& operator=(const VisualRandom&) = delete;

  // A uniform value from min up to max.
  float uniform(float min, float max);

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace engine
