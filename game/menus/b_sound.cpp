/*
 * Each press flips the shared isSound flag and shows the picture that matches; the button keeps no
 * state of its own.
 */
#include "game/menus/b_sound.h"

#include "game/sound/sound_controller.h"

namespace game {

void B_Sound::onPointerDown(const engine::PointerEvent&) { ButtonPress(); }

void B_Sound::ButtonPress() {
  bool on = !SoundController::isSound;
  if (buttonSoundOn) buttonSoundOn->setActive(on);
  if (buttonSoundOff) buttonSoundOff->setActive(!on);
  SoundController::isSound = on;
}

}  // namespace game
