// The game headless under the automation protocol: the tests' and tools' way to run it.
#pragma once

#include "app/command_line.h"
#include "app/headless/window_opener.h"

namespace app {

// Runs the script of --script (standard input without it) and answers the process's exit
// status. Without `openWindow` (a build with nothing to draw with) the run takes no screenshots
// and draws no benchmark frames.
int runHeadless(const Options& options, const WindowOpener& openWindow);

}  // namespace app
