/*
 * Holds the table of playable modes and finds entries by key. The current mode is found by taking
 * the best-score key apart, so the flags are read in one place, BestScoreKey.
 */
#include "game/modes/play_modes.h"

#include <string>

#include "game/modes/game_mode.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {

// Each key must equal the best-score key without its plain suffix, or CurrentPlayMode will not
// find the mode.
constexpr PlayMode kModes[] = {
    {"Block_8_8", scenes::kBlock_8_8, "8 x 8", false, 8},
    {"Block_8_8_Match3", scenes::kBlock_8_8, "8 x 8", true, 8},
    {"Block_10_10", scenes::kBlock_10_10, "10 x 10", false, 10},
    {"Block_10_10_Match3", scenes::kBlock_10_10, "10 x 10", true, 10},
    {"Block_12_12", scenes::kBlock_12_12, "12 x 12", false, 12},
    {"Block_12_12_Match3", scenes::kBlock_12_12, "12 x 12", true, 12},
    {"BrickInv_12_18", scenes::kBrickInv_12_18, "Ascendo", false, 0},
    {"BrickInv_12_18_Match3", scenes::kBrickInv_12_18, "Ascendo", true, 0},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const PlayMode> PlayModes() { return kModes; }

const PlayMode* PlayModeNamed(std::string_view key) {
  for (const PlayMode& mode : kModes)
    if (key == mode.key) return &mode;
  return nullptr;
}

const PlayMode* CurrentPlayMode(engine::Engine& engine) {
  const std::string best = BestScoreKey(engine);
  // The plain suffix serves both variants: "Block_8_8_Match3_HiScore" without "_HiScore" leaves
  // "Block_8_8_Match3". An empty key fails the test and gives nullptr.
  const std::string_view suffix = keys::kPlainBestSuffix;
  if (!best.ends_with(suffix)) return nullptr;
  return PlayModeNamed(std::string_view(best).substr(0, best.size() - suffix.size()));
}

const char* VariantName(bool match3) { return match3 ? "Match3" : "Plain"; }

}  // namespace game
