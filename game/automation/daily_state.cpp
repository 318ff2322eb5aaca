// Today's daily game and the player's daily record, as the state dump shows them.
#include "engine/engine.h"
#include "game/automation/game_state.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_results.h"

namespace game::automation {

engine::DumpValue daily(engine::Engine& engine) {
  // Read once, so that the choice, the result and the streak all describe the same day.
  const DailyDate today = DailyToday(engine);
  const DailyChoice choice = DailyChoiceOn(today);
  // Optional, so that a stored result of 0 stays distinct from no result, which is dumped as null.
  const std::optional<int> result = DailyResultOn(engine.settings(), today);
  const DailyRun* playing = DailyGameInPlay(engine);
  // "playing" gives the running game's own date, which need not equal "date", for instance when
  // midnight passes during play.
  return engine::DumpValue::record()
      .set("date", DateText(today))
      .set("mode", choice.mode->key)
      .set("difficulty", choice.difficulty)
      .set("result", result ? engine::DumpValue(*result) : engine::DumpValue())
      .set("streak", StreakOn(ReadDailyStreak(engine.settings()), today))
      .set("playing", playing ? engine::DumpValue(DateText(playing->date)) : engine::DumpValue())
      .set("practice", DailyGameIsPractice(engine))
      .set("dealt", playing ? playing->piecesDealt : 0);
}

}  // namespace game::automation
