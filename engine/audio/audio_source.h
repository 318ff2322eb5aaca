// The player of sound clips on an object: one-shot clips at the source's volume times a
// per-play volume scale, overlapping.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  float volume = 1;
  // When set, the overall listener volume does not apply to this source.
  bool ignoreListenerVolume = false;

  // Plays the clip once at volume x volumeScale; a playing clip is never cut off.
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale);
};

}  // namespace engine
