// The game's side of a screen reader, one in every scene: each frame it hands the system the
// buttons a tap can reach now, with their names and where a tap on each lands (only where
// something takes them: gathering and naming them is most of an idle frame's own work), and
// the lines of the game worth saying; and it tells the engine whether decoration keeps still
// (the player's Reduced motion or the system's ask). It is last in its scene, so it sees the
// frame's changes; what it hands changes nothing in the game.
#pragma once

#include "engine/core/component.h"
#include "game/access/game_announcements.h"

namespace game {

class ScreenReader : public engine::Component {
 public:
  void update() override;

 private:
  void showButtons();

  GameAnnouncements announcements_;
};

}  // namespace game
