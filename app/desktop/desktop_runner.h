// The game in a desktop window, as a player runs it.
#pragma once

#include "app/command_line.h"

namespace app {

// Plays until the player closes the window or quits (or for --frames frames, then writes
// --screenshot); answers the process's exit status.
int runDesktop(const Options& options);

}  // namespace app
