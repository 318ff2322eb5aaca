/*
 * Works out a clip's gain and hands it to the engine to play; a null clip is ignored.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace engine {

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  float gain = volume * volumeScale * (ignoreListenerVolume ? 1.0f : engine().listenerVolume);
  engine().playSound(clip, gain);
}

}  // namespace engine
