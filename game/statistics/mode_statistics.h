// The statistics of one mode (a game type and its variant, all difficulties together), and the
// text record they are kept in under the mode's settings key.
//
// The record is one line, so that a game's figures are written at once or not at all:
//   1;played;best;total;cleared;seconds;score,score,...
// the format's version, then whole numbers, the last scores oldest first (at most 50; none
// before the first game). Reading never fails: a record of another version or shape reads as
// no games at all; in a record of the right shape a figure that is no whole number reads 0, one
// out of range is held to 0..2147483647, a score that is no whole number is dropped, only the
// last 50 scores are kept, and the figures are made to agree with the scores kept (at least as
// many games played, a best no lower than any of them).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/statistics/game_tally.h"

namespace game {

struct ModeStatistics {
  static constexpr int kRecentScores = 50;

  int played = 0;   // games finished
  int best = 0;     // the best final score
  int total = 0;    // every final score added up, held at the int's limit
  int cleared = 0;  // rows and columns, or groups, of every game
  int seconds = 0;  // time played, whole seconds
  std::vector<int> recent;  // the last final scores, oldest first, at most kRecentScores

  // total / played, to the nearest whole number; 0 before the first game.
  int average() const;
  // Counts one finished game: its final score and its tally.
  void addGame(int score, const GameTally& tally);

  friend bool operator==(const ModeStatistics&, const ModeStatistics&) = default;
};

// The record of `statistics`, as kept in the settings.
std::string StatisticsRecord(const ModeStatistics& statistics);
// The statistics a record holds, read as the header says (never failing).
ModeStatistics StatisticsFromRecord(std::string_view record);

}  // namespace game
