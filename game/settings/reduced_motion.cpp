#include "game/settings/reduced_motion.h"

#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"

namespace game {

bool ReducedMotion(engine::Engine& engine) {
  const engine::SettingsStore& settings = engine.settings();
  std::optional<RunState::StoredSwitchRead>& read = runState(engine).reducedMotionRead;
  if (read && read->storeWrites == settings.writeCount()) return read->on;
  // A store that cannot be read now answers "off" and is asked again next time.
  const std::optional<int> stored = settings.tryGetInt(keys::kReducedMotion);
  if (!stored) return false;
  read = RunState::StoredSwitchRead{settings.writeCount(), *stored != 0};
  return read->on;
}

void SetReducedMotion(engine::Engine& engine, bool on) { engine.settings().setInt(keys::kReducedMotion, on ? 1 : 0); }

}  // namespace game
