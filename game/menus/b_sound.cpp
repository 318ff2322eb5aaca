#include "game/menus/b_sound.h"

#include "game/modes/run_state.h"
#include "game/sound/sound_buttons.h"

namespace game {

void B_Sound::onPointerDown(const engine::PointerEvent&) { ButtonPress(); }

void B_Sound::ButtonPress() {
  bool& isSound = runState(engine()).isSound;
  isSound = !isSound;
  ShowSoundButtonFace(isSound, buttonSoundOn, buttonSoundOff);
}

}  // namespace game
