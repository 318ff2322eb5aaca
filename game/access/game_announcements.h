// What a screen reader hears of a game as it goes: the score once it has settled after a clear,
// a new best score as its sign shows, and the game over with the final score. It watches the
// game's controller and changes nothing in it.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class GameAnnouncements {
 public:
  // How long the score stands still after a clear before it is said: a clear's cells go one
  // after another, each with its points.
  static constexpr double kSettledSeconds = 0.25;

  // The lines due this frame, oldest first (none outside a game).
  std::vector<std::string> update(engine::Engine& engine);

 private:
  bool watching_ = false;  // the game's first frame has been seen
  int cleared_ = 0;
  int score_ = 0;
  bool bestSignAllowed_ = true;
  bool over_ = false;
  bool clearToSay_ = false;
  double stillSeconds_ = 0;
};

}  // namespace game
