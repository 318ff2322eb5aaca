/*
 * Reads and writes each mode's record in the settings store. Counting a game reads the record,
 * adds the game, writes the whole record back and then notes the mode in the run state.
 */
#include "game/statistics/statistics_store.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"

namespace game {

std::string StatisticsKey(const PlayMode& mode) { return std::string(mode.key) + keys::kStatisticsSuffix; }

ModeStatistics ReadStatistics(const engine::SettingsStore& settings, const PlayMode& mode) {
  return StatisticsFromRecord(settings.getString(StatisticsKey(mode)));
}

void RecordFinishedGame(engine::Engine& engine, int score, const GameTally& tally) {
  const PlayMode* mode = CurrentPlayMode(engine);
  if (!mode) return;
  engine::SettingsStore& settings = engine.settings();
  ModeStatistics statistics = ReadStatistics(settings, *mode);
  statistics.addGame(score, tally);
  // The separate best score can be higher than the record's: with 900 there and 700 here, 900 is
  // kept.
  statistics.best = std::max(statistics.best, settings.getInt(std::string(mode->key) + keys::kPlainBestSuffix));
  settings.setString(StatisticsKey(*mode), StatisticsRecord(statistics));
  runState(engine).statisticsMode = mode->key;
}

}  // namespace game
