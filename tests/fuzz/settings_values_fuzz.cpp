// The settings' text values the game reads back: any text in a kept game's slot (a mode's or the
// daily game's), a mode's statistics or the daily streak's date reads as a game, statistics or a
// date, or is refused, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_game.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_results.h"
#include "game/kept/kept_games.h"
#include "game/modes/play_modes.h"
#include "game/modes/settings_keys.h"
#include "game/statistics/statistics_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One game for every input: each input overwrites every value the last one wrote.
  static app::HeadlessGame game = fuzz::headlessGame();
  engine::Engine& engine = *game.engine;
  const std::string value(reinterpret_cast<const char*>(data), size);
  for (const game::PlayMode& mode : game::PlayModes()) {
    game::KeepGame(engine, mode.key, value);
    (void)game::PeekKeptGame(engine, mode.key);
    engine.settings().setString(game::StatisticsKey(mode), value);
    (void)game::ReadStatistics(engine.settings(), mode);
  }
  (void)game::LastKeptGameMode(engine);
  engine.settings().setString(game::keys::kKeptDaily, value);
  (void)game::TodaysKeptDailyScore(engine);
  engine.settings().setString(game::keys::kDailyStreakLast, value);
  (void)game::ReadDailyStreak(engine.settings());
  (void)engine.settings().entries();
  return 0;
}
