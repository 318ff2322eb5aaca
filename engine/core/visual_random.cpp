/*
 * Draws uniform floats from an engine with a fixed seed, so each instance repeats the same series.
 */
#include "engine/core/visual_random.h"

#include <random>

namespace engine {

struct VisualRandom::Generator {
  std::minstd_rand engine{12345};
};

VisualRandom::VisualRandom() : generator_(std::make_unique<Generator>()) {}

// Defined here because deleting Generator needs its full definition.
VisualRandom::~VisualRandom() = default;

float VisualRandom::uniform(float min, float max) {
  return std::uniform_real_distribution<float>(min, max)(generator_->engine);
}

}  // namespace engine
