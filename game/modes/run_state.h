// What the player has chosen for this run of the app, kept across scenes and never stored: the
// game type, its variant and difficulty (the eight mode flags, under the names the automation
// protocol reads and writes), the sound and Symbols switches, and the retries since launch.
// Each engine holds its own (engine::Engine::runData), so every launch, and every test's
// engine, starts from the values below.
//
// The flags are kept as the player's choices left them: only the set operations, the resets
// and the fallbacks of game_mode.h write them, and the fallbacks read every combination of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/daily/daily_run.h"

namespace game {

struct RunState final : engine::Engine::RunData {
  // The game type: at most one is true once the game has chosen; none at launch.
  bool Global_BrickInv_Game_Bool = false;
  bool Global_Block_8_8_Game_Bool = false;
  bool Global_Block_10_10_Game_Bool = false;
  bool Global_Block_12_12_Game_Bool = false;
  // The variant: Match3, or the plain game.
  bool Global_Match3_Bool = false;
  // The difficulty, shared by all best scores: exactly one is true after the first choice.
  bool Global_Classic_Bool = false;
  bool Global_Easy_Bool = false;
  bool Global_Hard_Bool = false;

  bool isSound = false;       // the sound switch: off at every launch
  bool symbolsShown = false;  // whether cells carry their colour's symbol (the main menu's switch)
  // Retry clicks over the whole run of the app, on either button: every game over screen makes
  // its buttons anew, and the rating request comes at fixed counts of retries.
  int retryPushCount = 0;
  // The mode whose kept game the next game scene continues (the main menu's Continue button);
  // "" for a new game. The scene takes it as it starts.
  std::string continueMode;
  // The daily game being played (from the daily screen, or retried), with the sources of its
  // deal; none in any other game. The main menu ends it.
  std::optional<DailyRun> daily;
  // What the daily game that ended last came to, for its game over screen; none from the start
  // of each game.
  std::optional<DailyOutcome> dailyOutcome;
  // The statistics screen: the mode it shows when the flags name no game (the one finished or
  // looked at last; "" before either), and the screen its way back returns to.
  std::string statisticsMode;
  std::string statisticsBackScene;
  // The final score of the game that ended last, for its game over screen, handed over here
  // within the run (ScoreTmp holds it too, but another game on the same settings file may
  // start and write 0 there before the screen reads it); none from each game's start.
  std::optional<int> finalScore;
  // The advertising controller's operations since the automation protocol last asked, oldest
  // first (kept only where the engine records for automation).
  std::vector<std::string> adControllerCalls;
  // The stored Reduced motion switch as last read, with the settings store's write count then:
  // every frame asks for it, and the store is read again only once it has been written.
  struct StoredSwitchRead {
    uint64_t storeWrites = 0;
    bool on = false;
  };
  std::optional<StoredSwitchRead> reducedMotionRead;
};

inline RunState& runState(engine::Engine& engine) { return engine.runData<RunState>(); }

}  // namespace game
