// The kept daily game: a slot of its own beside the modes' slots (a daily game never takes
// over the player's own game of that mode), holding the date it belongs to, its mode, the state
// of its line feed's source (the other deal source is in the game's record), and the game's
// record as any kept game of that mode has it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/daily/daily_date.h"

namespace game {

struct KeptDailyGame {
  DailyDate date;
  std::string mode;
  uint64_t lineFeed = 0;
  std::string record;
};

std::string WriteKeptDailyGame(const KeptDailyGame& kept);
// The slot's game, or nothing when the slot is empty; `problem` says why a record that is not
// empty cannot be read.
std::optional<KeptDailyGame> ReadKeptDailyGame(const std::string& text, std::string& problem);

}  // namespace game
