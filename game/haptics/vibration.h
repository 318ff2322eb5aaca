// The short vibrations that go with the game's moments, and the player's "Vibration" switch.
//
// Each moment is one pulse, asked for where the game plays the moment's effect (whatever the
// sound switch says): a short tap for a piece put on the board or a brick piece settling, a
// firmer one for a clear (rows, columns or Match3 groups, in both games), a long one at game
// over. A placement that clears is the clear's pulse alone, as it is the clear's sound alone.
// While the switch is off nothing vibrates. The switch starts on: it is stored only once the
// player first switches it.
#pragma once

#include "engine/engine.h"

namespace game {

enum class Pulse { Placement, Landing, Clear, GameOver };

// How long each moment vibrates.
int PulseMilliseconds(Pulse pulse);

// The player's switch, as stored (on until first switched off).
bool VibrationOn(engine::Engine& engine);
void SetVibrationOn(engine::Engine& engine, bool on);

// The moment's pulse, while the switch is on.
void Vibrate(engine::Engine& engine, Pulse pulse);

}  // namespace game
