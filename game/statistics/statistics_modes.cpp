/*
 * Keeps a constant table of modes and finds entries in it by key. The mode in play is found from
 * its best-score key, by cutting off the suffix and looking up the rest. The pointers handed out
 * are to the static table, so they stay valid.
 */
#include "game/statistics/statistics_modes.h"

#include <string>

#include "game/modes/game_mode.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {

constexpr StatisticsMode kModes[] = {
    {"Block_8_8", "8 x 8", false, "Lines cleared"},
    {"Block_8_8_Match3", "8 x 8", true, "Groups cleared"},
    {"Block_10_10", "10 x 10", false, "Lines cleared"},
    {"Block_10_10_Match3", "10 x 10", true, "Groups cleared"},
    {"Block_12_12", "12 x 12", false, "Lines cleared"},
    {"Block_12_12_Match3", "12 x 12", true, "Groups cleared"},
    {"BrickInv_12_18", "Ascendo", false, "Rows cleared"},
    {"BrickInv_12_18_Match3", "Ascendo", true, "Groups cleared"},
};

}  // namespace

std::span<const StatisticsMode> StatisticsModes() { return kModes; }

const StatisticsMode* StatisticsModeOf(std::string_view key) {
  for (const StatisticsMode& mode : kModes)
    if (key == mode.key) return &mode;
  return nullptr;
}

const StatisticsMode* FlaggedStatisticsMode(engine::Engine& engine) {
  const std::string best = BestScoreKey(engine);
  const std::string_view suffix = keys::kPlainBestSuffix;
  if (!best.ends_with(suffix)) return nullptr;
  // For example "Block_8_8_HiScore" leaves "Block_8_8"; the whole key must match, so the Match3
  // mode is not taken for it.
  return StatisticsModeOf(std::string_view(best).substr(0, best.size() - suffix.size()));
}

}  // namespace game
