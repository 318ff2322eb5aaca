// Our own software mixer: one-shot clips, overlapping, each at its own gain.
//
// play() is called on the main thread; mix() on the audio device's thread. Voices that
// overlap are summed and the sum is limited to -1..1, so no effect, however loud its volume
// scale, and no pile-up of effects wraps around or clips harshly.
//
// Each voice is resampled from its clip's rate to the output rate by linear interpolation, and
// a mono clip sounds equally on both channels. The limiter is a soft knee: samples up to 0.9
// pass untouched, louder ones are bent smoothly (tanh) towards 1, so a pile-up of effects
// saturates gently instead of squaring off. It works sample by sample, with no look-ahead, so
// it adds no latency.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Mixer {
 public:
  explicit Mixer(int outputRate = 44100) : outputRate_(outputRate) {}

  int outputRate() const { return outputRate_; }
  // Starts a clip from its beginning at `gain` (1 = as recorded); it never stops another.
  // A missing or empty clip, or one without a sample rate, is ignored.
  void play(std::shared_ptr<const AudioClip> clip, float gain);
  // Fills `frames` interleaved stereo frames with the sum of the playing voices.
  void mix(float* stereo, int frames);
  // Number of voices still sounding.
  size_t voices() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float gain;
    double position;  // in the clip's samples
  };
  int outputRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
};

}  // namespace engine
