// A sound clip in memory: mono float samples.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;        // the file's base name, e.g. "Block_move"
  int sampleRate = 44100;  // samples a second
  std::vector<float> samples;  // mono, -1..1

  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine
