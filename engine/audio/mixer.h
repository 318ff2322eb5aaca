// Our own software mixer: one-shot clips, overlapping, each at its own gain, all of them under
// one master gain (the player's volume), which scales what is heard and never the gain a clip
// was asked for.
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

#include <atomic>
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
  // The gain over everything mixed from now on, voices already sounding too (1 = as asked;
  // clamped to 0..1).
  void setMasterGain(float gain);
  float masterGain() const { return masterGain_.load(); }
  // Number of voices still sounding.
  size_t voices() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float gain;
    double position;  // in the clip's samples
  };
  int outputRate_;
  std::atomic<float> masterGain_{1.0f};
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
};

}  // namespace engine
