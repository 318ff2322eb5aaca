/*
 * Copies SoundController::isSound onto the two faces once per call, skipping an empty reference; a
 * later toggle needs another call.
 */
#include "game/sound/sound_buttons.h"

#include "engine/core/game_object.h"
#include "game/sound/sound_controller.h"

namespace game {

void ShowSoundButtonFace(const engine::ObjectRef& b_soundOn, const engine::ObjectRef& b_soundOff) {
  if (b_soundOn) b_soundOn->setActive(SoundController::isSound);
  if (b_soundOff) b_soundOff->setActive(!SoundController::isSound);
}

}  // namespace game
