/*
 * One class serves three buttons: the click compares its object's name with three fixed strings,
 * sets the matching difficulty on the GameMode found at awake, then moves the marker.
 */
#include "game/menus/b_mode_classic_easy_hard.h"

#include <string>

#include "engine/core/world.h"

namespace game {

void B_Mode_Classic_Easy_Hard::awake() { gameMode = world().findObjectOfType<GameMode>(); }

void B_Mode_Classic_Easy_Hard::onButtonClick() {
  if (!gameMode) return;
  const std::string& name = gameObject().name();
  if (name == "b_mode_classic_gr") {
    gameMode->Set_Classic_State();
    // Comes after the state is set, since the marker goes to the difficulty chosen so far.
    gameMode->Marker_Move_to_Mode_Position();
  }
  if (name == "b_mode_easy_gr") {
    gameMode->Set_Easy_State();
    gameMode->Marker_Move_to_Mode_Position();
  }
  if (name == "b_mode_hard_gr") {
    gameMode->Set_Hard_State();
    gameMode->Marker_Move_to_Mode_Position();
  }
}

}  // namespace game
