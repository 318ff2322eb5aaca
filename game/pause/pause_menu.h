// The pause menu over a game: "Paused" over the dimmed board, with Resume, Restart, Home, the
// sound switch and Settings. The score and the buttons of the top row stay in view and
// pressable above it (Ascendo's resume button resumes as Resume does).
//
// Each game scene's Canvas carries a PauseMenuHost, which makes the menu under it. Over Ascendo
// the menu stands exactly while the game is paused by its own pause (the pause button, the
// app's pause or loss of focus, a continued game, which starts paused), and not while a
// question holds the game; its Resume is the game's own resume. Over the block puzzle, where
// nothing runs against the player, the game's pause button opens it, and it changes nothing
// but what is shown.
#pragma once

#include "engine/assets/object_tree.h"
#include "engine/core/component.h"

namespace game {

class BrickInvInGame;

class PauseMenuHost : public engine::Component {
 public:
  engine::TemplateRef menu;                    // set in the scene: the pause menu's template
  engine::Ref<BrickInvInGame> brickInvInGame;  // found when the object is made; null in a block game

  void awake() override;
  void update() override;

  bool IsOpen() const;
  // Shows the menu (nothing once the game has ended).
  void Open();
  // Resumes the game (Ascendo's resume, when paused) and takes the menu away.
  void Resume();

 private:
  void close();
  engine::ObjectRef openMenu_;
};

}  // namespace game
