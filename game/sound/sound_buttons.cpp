/*
 * Turns one flag into opposite states of the two faces, skipping a face that is unset.
 */
#include "game/sound/sound_buttons.h"

#include "engine/core/game_object.h"

namespace game {

void ShowSoundButtonFace(bool soundOn, const engine::ObjectRef& b_soundOn, const engine::ObjectRef& b_soundOff) {
  if (b_soundOn) b_soundOn->setActive(soundOn);
  if (b_soundOff) b_soundOff->setActive(!soundOn);
}

}  // namespace game
