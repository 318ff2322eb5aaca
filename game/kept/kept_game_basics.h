// What a kept game of either game holds besides its board and its pieces.
#pragma once

#include <cstdint>
#include <string>

#include "game/statistics/game_tally.h"

namespace game {

struct KeptGameBasics {
  std::string difficulty;       // "Classic", "Easy" or "Hard"
  int score = 0;
  bool newBestSignDue = true;   // the new-best sign may still be shown in this game
  int spriteIndex = 0;          // the colour index drawn last
  GameTally tally;              // what the game has counted for its statistics
  uint64_t random = 0;          // the random source's state
  friend bool operator==(const KeptGameBasics&, const KeptGameBasics&) = default;
};

}  // namespace game
