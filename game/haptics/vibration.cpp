#include "game/haptics/vibration.h"

#include "game/modes/settings_keys.h"

namespace game {

int PulseMilliseconds(Pulse pulse) {
  // Felt, never buzzing: a tick for the moves a player makes all game long, a knock for the
  // clears that reward them, and one long pulse once, at the end.
  switch (pulse) {
    case Pulse::Placement: return 15;
    case Pulse::Landing: return 15;
    case Pulse::Clear: return 40;
    case Pulse::GameOver: return 120;
  }
  return 0;
}

bool VibrationOn(engine::Engine& engine) { return engine.settings().getInt(keys::kVibrationOn, 1) != 0; }

void SetVibrationOn(engine::Engine& engine, bool on) { engine.settings().setInt(keys::kVibrationOn, on ? 1 : 0); }

void Vibrate(engine::Engine& engine, Pulse pulse) {
  if (VibrationOn(engine)) engine.system().vibrate(PulseMilliseconds(pulse));
}

}  // namespace game
