// What each date's daily game is: its mode and difficulty, and the seeds of its deal. All of it
// follows from the date alone, so every player, on every build, gets the same game that day.
//
// The modes come round in a fixed order of eight days (so every mode within any eight days in a
// row, and no game type two days running), the difficulties in one of three; together they
// repeat every 24 days.
#pragma once

#include <cstdint>

#include "game/daily/daily_date.h"
#include "game/modes/play_modes.h"

namespace game {

struct DailyChoice {
  const PlayMode* mode = nullptr;
  const char* difficulty = "";  // "Classic", "Easy" or "Hard"
};

DailyChoice DailyChoiceOn(DailyDate date);

// The two sources a daily game deals from: the pieces with their colours and turns, and
// Ascendo's line feed. Apart, so that neither's draws depend on when the other draws.
enum class DealStream : uint64_t { Pieces = 1, LineFeed = 2 };
uint64_t DailyDealSeed(DailyDate date, DealStream stream);

}  // namespace game
