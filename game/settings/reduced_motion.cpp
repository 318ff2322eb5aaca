#include "game/settings/reduced_motion.h"

#include "game/modes/settings_keys.h"

namespace game {

bool ReducedMotion(engine::Engine& engine) { return engine.settings().getInt(keys::kReducedMotion) != 0; }

void SetReducedMotion(engine::Engine& engine, bool on) { engine.settings().setInt(keys::kReducedMotion, on ? 1 : 0); }

}  // namespace game
