#include "game/menus/b_sound.h"

#include "engine/core/world.h"
#include "game/modes/run_state.h"
#include "game/sound/sound_buttons.h"

namespace game {

void B_Sound::awake() { ShowSoundButtonFace(runState(engine()).isSound, buttonSoundOn, buttonSoundOff); }

void B_Sound::onPointerDown(const engine::PointerEvent&) { ButtonPress(); }

void B_Sound::ButtonPress() {
  bool& isSound = runState(engine()).isSound;
  isSound = !isSound;
  // A game's top row and its pause menu each have a switch: both show what the sound is now.
  for (engine::Component* c : world().componentsOfType<B_Sound>()) {
    auto* button = static_cast<B_Sound*>(c);
    ShowSoundButtonFace(isSound, button->buttonSoundOn, button->buttonSoundOff);
  }
}

}  // namespace game
