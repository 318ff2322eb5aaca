// The desktop backend's audio: the device reads the mixer until stopAudio() and never after,
// and a later backend plays again (it closes the device the first one left paused).
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/platform/sdl/sdl_backend.h"

namespace {

using namespace engine;

// SDL's own drivers that need no screen and no sound card.
void useDriversWithoutHardware() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

std::shared_ptr<const AudioClip> tenthOfASecond() {
  return std::make_shared<const AudioClip>(AudioClip{"tone", 44100, std::vector<float>(4410, 0.5f)});
}

// Whether the device plays the voice to its end within two seconds.
bool playsToTheEnd(const Mixer& mixer) {
  for (int waited = 0; waited < 2000 && mixer.voices() > 0; waited += 10) SDL_Delay(10);
  return mixer.voices() == 0;
}

TEST(SdlBackendAudio, StopsReadingTheMixerAtOnceAndALaterBackendPlaysAgain) {
  Mixer mixer;
  {
    useDriversWithoutHardware();
    SdlBackend backend({64, 64, "audio test"});
    ASSERT_TRUE(backend.startAudio(mixer));
    mixer.play(tenthOfASecond(), 1);
    EXPECT_TRUE(playsToTheEnd(mixer));
    mixer.play(tenthOfASecond(), 1);
    backend.stopAudio();
    SDL_Delay(300);  // three times the clip: had the device read on, the voice would be gone
    EXPECT_EQ(mixer.voices(), 1u);
  }
  Mixer next;
  useDriversWithoutHardware();
  SdlBackend backend({64, 64, "audio test"});
  ASSERT_TRUE(backend.startAudio(next));
  next.play(tenthOfASecond(), 1);
  EXPECT_TRUE(playsToTheEnd(next));
}

}  // namespace
