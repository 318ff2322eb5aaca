// A daily game as the run holds it while it is played: its date and the two sources it deals
// from (daily_choice.h); and what the one that ended last came to, for its game over screen.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "game/daily/daily_date.h"
#include "game/modes/play_modes.h"

namespace game {

struct DailyRun {
  DailyDate date;
  engine::Random pieces{0};    // pieces, their colours and their turns in the tray
  engine::Random lineFeed{0};  // Ascendo's line feed: columns and colours
  int piecesDealt = 0;         // since the game started or was continued (for automation)
};

struct DailyOutcome {
  DailyDate date;
  const PlayMode* mode = nullptr;
  std::string difficulty;
  int score = 0;
  bool practice = false;  // its date had a result already
  int streak = 0;         // the streak once it is counted
};

}  // namespace game
