/*
 * Copies the stored score into the label once, so it must be stored before start.
 */
#include "game/menus/game_over_controller.h"

#include <string>

#include "engine/engine.h"
#include "game/modes/settings_keys.h"

namespace game {

void GameOverController::start() {
  if (scoreLabel) scoreLabel->text = std::to_string(engine().settings().getInt(keys::kScoreTmp));
}

}  // namespace game
