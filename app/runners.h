// The two ways to run the game: in a desktop window, or headless under the automation
// protocol. Each returns the process's exit status.
#pragma once

#include "app/command_line.h"

namespace app {

int runDesktop(const Options& options);
int runHeadless(const Options& options);

}  // namespace app
