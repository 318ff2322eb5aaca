/*
 * Turns requests for sound effects into one-shot plays on the audio source of the controller's own
 * object. A Play_ method goes through playNextFrame, which checks the switch and starts a sequence
 * that calls PlaySound a frame later. PlaySound itself does not look at the switch, so a direct
 * call plays even while it is off.
 */
#include "game/sound/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/modes/run_state.h"
#include "game/sound/effects_volume.h"

namespace game {

namespace {

// The clip is a pointer to member, so one constant table serves whatever clips a controller holds;
// it is resolved when the effect plays.
struct Effect {
  std::shared_ptr<const engine::AudioClip> SoundController::*clip;
  float volumeScale;
};

// Indexed by soundsGame.
constexpr Effect kEffects[] = {
    {&SoundController::Brick_soundMove, 1.5f},    {&SoundController::Brick_soundRotate, 5.0f},
    {&SoundController::Brick_SoundLand, 3.0f},    {&SoundController::Block_soundMove, 2.0f},
    {&SoundController::Block_soundBadMove, 1.6f}, {&SoundController::SoundLineDelete, 1.5f},
    {&SoundController::SoundNewBestScore, 1.7f},
};

}  // namespace

void SoundController::awake() { ApplyEffectsVolume(engine()); }

void SoundController::PlaySound(soundsGame currentSound) {
  auto index = static_cast<int>(currentSound);
  // Guards the table lookup, since an enum class can hold a value that it does not name.
  if (index < 0 || index >= static_cast<int>(std::size(kEffects))) return;
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) return;
  // Effects play at the source's own volume, whatever the game's overall volume.
  source->ignoreListenerVolume = true;
  const Effect& effect = kEffects[index];
  source->playOneShot(this->*effect.clip, effect.volumeScale);
}

void SoundController::playNextFrame(soundsGame sound) {
  // The switch is read here and not again, so turning it off in the frame between does not stop
  // the effect.
  if (runState(engine()).isSound) startSequence(waitFrameThenPlay(sound));
}

// A sequence of the controller's own: it ends with the controller's scene, and the effect with it.
engine::Task SoundController::waitFrameThenPlay(soundsGame sound) {
  co_await engine::NextFrame{};
  PlaySound(sound);
}

void SoundController::Play_Brick_Move() { playNextFrame(soundsGame::Brick_move); }
void SoundController::Play_Brick_Rotate() { playNextFrame(soundsGame::Brick_rotate); }
void SoundController::Play_Brick_Land() { playNextFrame(soundsGame::Brick_land); }
void SoundController::Play_Block_Move() { playNextFrame(soundsGame::Block_move); }
void SoundController::Play_Block_BadMove() { playNextFrame(soundsGame::Block_badMove); }
void SoundController::Play_LineDelete() { playNextFrame(soundsGame::LineDelete); }
void SoundController::Play_NewBestScore() { playNextFrame(soundsGame::NewBestScore); }

}  // namespace game
