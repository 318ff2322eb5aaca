// What a game counts as it goes, for its statistics: the lines (rows and columns; in Match3 the
// colour groups) it has cleared and the seconds it has been played. Each game's controller
// holds one (its `tally`), made afresh with the controller; counting changes nothing in the game.
#pragma once

namespace game {

struct GameTally {
  int cleared = 0;     // block: rows plus columns, or groups; Ascendo: rows, or groups
  double seconds = 0;  // game time while the game runs; a paused game's time does not count
  friend bool operator==(const GameTally&, const GameTally&) = default;
};

}  // namespace game
