/*
 * Compares a finished score with the stored best and writes nothing: against a best of 120, 120 is
 * not new but 121 is.
 */
#include "game/game_over/best_after_game.h"

#include <optional>

#include "engine/storage/settings_store.h"

namespace game {

BestAfterGame BestAfter(const engine::SettingsStore& settings, const std::string& key, int score) {
  const std::optional<int> best = settings.tryGetInt(key);
  if (!best) return {false, "-"};
  if (score > *best) return {true, std::to_string(score)};
  return {false, std::to_string(*best)};
}

}  // namespace game
