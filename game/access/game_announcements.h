// What a screen reader hears of a game as it goes: the score once it has settled after a clear,
// a new best score as its sign shows, and the game over with the final score. It watches the
// game's controller and changes nothing in it.
#pragma once

#include <optional>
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
  // What is heard of the game in a frame.
  struct GameNow {
    bool inGame = false;
    int cleared = 0;
    int score = 0;
    bool bestSignAllowed = true;  // false once the new-best sign has been due
    bool over = false;
  };
  static GameNow Now(const engine::World& world);

  std::optional<GameNow> seen_;  // the last frame's, from the game's first frame on
  bool clearToSay_ = false;
  double stillSeconds_ = 0;
};

}  // namespace game
