// The one player of the game's seven sound effects.
//
// Each request is weighed against the sound switch (the run state's `isSound`) as it is made:
// while the switch is off it plays nothing; otherwise the effect plays one frame after the
// request, on the controller's audio source, at the effect's fixed volume scale. Effects
// overlap; none stops another.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace game {

enum class soundsGame {
  Brick_move = 0,
  Brick_rotate = 1,
  Brick_land = 2,
  Block_move = 3,
  Block_badMove = 4,
  LineDelete = 5,
  NewBestScore = 6,
};

class SoundController : public engine::Component {
 public:
  std::shared_ptr<const engine::AudioClip> Brick_soundMove;
  std::shared_ptr<const engine::AudioClip> Brick_soundRotate;
  std::shared_ptr<const engine::AudioClip> Brick_SoundLand;
  std::shared_ptr<const engine::AudioClip> Block_soundMove;
  std::shared_ptr<const engine::AudioClip> Block_soundBadMove;
  std::shared_ptr<const engine::AudioClip> SoundLineDelete;
  std::shared_ptr<const engine::AudioClip> SoundNewBestScore;

  // Lets the mixer play at the player's effects volume, which every scene's effects are heard at.
  void awake() override;

  // Plays the effect at once; a value outside 0..6 plays nothing.
  void PlaySound(soundsGame currentSound);

  // Each plays its effect one frame later, while the sound is on.
  void Play_Brick_Move();
  void Play_Brick_Rotate();
  void Play_Brick_Land();
  void Play_Block_Move();
  void Play_Block_BadMove();
  void Play_LineDelete();
  void Play_NewBestScore();

 private:
  void playNextFrame(soundsGame sound);
  engine::Task waitFrameThenPlay(soundsGame sound);
};

}  // namespace game
