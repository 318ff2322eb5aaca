// Today's daily game and the player's daily record, as the state dump shows them.
#include "engine/engine.h"
#include "game/automation/game_state.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_results.h"

namespace game::automation {

namespace {

// Whether the daily game being played is practice: once it has ended, what it was counted as (its
// own result is then its date's); before, whether its date has a result.
bool practice(engine::Engine& engine, const DailyRun* playing) {
  if (!playing) return false;
  if (const DailyOutcome* ended = EndedDailyGame(engine)) return ended->practice;
  return DailyResultOn(engine.settings(), playing->date).has_value();
}

}  // namespace

engine::DumpValue daily(engine::Engine& engine) {
  const DailyDate today = DailyToday(engine);
  const DailyChoice choice = DailyChoiceOn(today);
  const std::optional<int> result = DailyResultOn(engine.settings(), today);
  const DailyRun* playing = DailyGameInPlay(engine);
  return engine::DumpValue::record()
      .set("date", DateText(today))
      .set("mode", choice.mode->key)
      .set("difficulty", choice.difficulty)
      .set("result", result ? engine::DumpValue(*result) : engine::DumpValue())
      .set("streak", StreakOn(ReadDailyStreak(engine.settings()), today))
      .set("playing", playing ? engine::DumpValue(DateText(playing->date)) : engine::DumpValue())
      .set("practice", practice(engine, playing))
      .set("dealt", playing ? playing->piecesDealt : 0);
}

}  // namespace game::automation
