// The sound switch's two faces in a game scene: one of them is shown, by the switch.
#pragma once

#include "engine/core/object_ref.h"

namespace game {

// Shows `b_soundOn` when the sound is on and `b_soundOff` when it is off, hiding the other.
void ShowSoundButtonFace(bool soundOn, const engine::ObjectRef& b_soundOn, const engine::ObjectRef& b_soundOff);

}  // namespace game
