#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Where the soft knee starts: quieter sums pass through exactly as mixed.
constexpr float kKnee = 0.9f;

// Bends a sample above the knee smoothly towards ±1; the curve meets the straight line with
// the same slope at the knee, so there is no audible corner.
float softLimit(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= kKnee) return sample;
  const float headroom = 1.0f - kKnee;
  const float bent = kKnee + headroom * std::tanh((magnitude - kKnee) / headroom);
  return std::copysign(bent, sample);
}

}  // namespace

void Mixer::play(std::shared_ptr<const AudioClip> clip, float gain) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
  std::lock_guard lock(mutex_);
  voices_.push_back(Voice{std::move(clip), gain, 0.0});
}

void Mixer::setMasterGain(float gain) { masterGain_.store(std::clamp(gain, 0.0f, 1.0f)); }

void Mixer::mix(float* stereo, int frames) {
  if (frames <= 0) return;
  std::fill(stereo, stereo + 2 * size_t(frames), 0.0f);

  const float master = masterGain_.load();
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = voice.clip->samples;
    const double end = double(samples.size());
    const double step = double(voice.clip->sampleRate) / outputRate_;
    for (int frame = 0; frame < frames && voice.position < end; ++frame) {
      const size_t index = size_t(voice.position);
      const float fraction = float(voice.position - double(index));
      const float here = samples[index];
      // The clip is followed by silence, so its last sample fades towards zero.
      const float next = index + 1 < samples.size() ? samples[index + 1] : 0.0f;
      const float value = (here + fraction * (next - here)) * voice.gain * master;
      stereo[2 * frame] += value;
      stereo[2 * frame + 1] += value;
      voice.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& voice) {
    return voice.position >= double(voice.clip->samples.size());
  });

  for (size_t i = 0; i < 2 * size_t(frames); ++i) stereo[i] = softLimit(stereo[i]);
}

size_t Mixer::voices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

}  // namespace engine
