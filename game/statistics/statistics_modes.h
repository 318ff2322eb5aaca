// The eight modes that keep statistics, each a game type with its variant (the difficulties
// share them, as they share the best score), in the order the statistics screen steps through
// them, and the mode of the game the flags name.
#pragma once

#include <span>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

struct StatisticsMode {
  const char* key;   // the mode's best-score key less "_HiScore", e.g. "Block_10_10_Match3"
  const char* game;  // its game as the player knows it: "8 x 8", "Ascendo"
  bool match3;
  const char* clearedCaption;  // what its games clear: "Lines cleared", "Groups cleared", ...
};

std::span<const StatisticsMode> StatisticsModes();
// The mode of that key, or nullptr.
const StatisticsMode* StatisticsModeOf(std::string_view key);
// The mode of the game type and variant the flags name, or nullptr when they name no game type.
const StatisticsMode* FlaggedStatisticsMode(engine::Engine& engine);

}  // namespace game
