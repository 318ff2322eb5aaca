/*
 * Routes each draw to the daily run's own piece or line-feed generator while the run state holds a
 * daily run, and to the engine's shared generator otherwise.
 */
#include "game/pieces/deal_random.h"

#include "engine/engine.h"
#include "game/modes/run_state.h"

namespace game {

engine::Random& PieceRandom(engine::Engine& engine) {
  std::optional<DailyRun>& daily = runState(engine).daily;
  return daily ? daily->pieces : engine.random();
}

engine::Random& LineFeedRandom(engine::Engine& engine) {
  std::optional<DailyRun>& daily = runState(engine).daily;
  return daily ? daily->lineFeed : engine.random();
}

void CountDailyDeal(engine::Engine& engine) {
  if (std::optional<DailyRun>& daily = runState(engine).daily) ++daily->piecesDealt;
}

}  // namespace game
