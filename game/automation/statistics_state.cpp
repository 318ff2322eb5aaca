// The statistics of every mode played, as the state dump shows them.
#include "engine/engine.h"
#include "game/automation/game_state.h"
#include "game/statistics/statistics_store.h"

namespace game::automation {

engine::DumpValue statistics(engine::Engine& engine) {
  engine::DumpValue modes = engine::DumpValue::record();
  for (const PlayMode& mode : PlayModes()) {
    const ModeStatistics s = ReadStatistics(engine.settings(), mode);
    // A mode with no finished game gets no key, so average() is asked only where played is not 0.
    // With nothing played at all the result is an empty record, not null.
    if (s.played == 0) continue;
    // Made anew for each mode, because it is moved into that mode's record below; the scores keep
    // the order they were read in.
    engine::DumpValue recent = engine::DumpValue::list();
    for (int score : s.recent) recent.add(score);
    modes.set(mode.key, engine::DumpValue::record()
                            .set("played", s.played)
                            .set("best", s.best)
                            .set("total", s.total)
                            .set("average", s.average())
                            .set("cleared", s.cleared)
                            .set("seconds", s.seconds)
                            .set("recent", std::move(recent)));
  }
  return modes;
}

}  // namespace game::automation
