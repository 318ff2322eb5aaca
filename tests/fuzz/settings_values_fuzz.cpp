// The settings' text values the game reads back: any text in a kept game's slot or a mode's
// statistics reads as a game or statistics, or is refused, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/play_modes.h"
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
  (void)engine.settings().entries();
  return 0;
}
