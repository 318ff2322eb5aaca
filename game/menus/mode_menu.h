// The root of an open mode menu: as it appears, the difficulty marker jumps to the place of
// the difficulty chosen so far.
#pragma once

#include "engine/core/component.h"
#include "game/modes/game_mode.h"

namespace game {

class ModeMenu : public engine::Component {
 public:
  engine::Ref<GameMode> gameMode;  // the main menu's, found when the menu is created

  // Finds the scene's GameMode and places the marker at the current difficulty.
  void awake() override;
};

}  // namespace game
