// The ways to run the game: in a desktop window, or headless under the automation protocol.
// Each returns the process's exit status.
#pragma once

#include "app/command_line.h"
#include "app/window_opener.h"

namespace app {

int runDesktop(const Options& options);
// Without `openWindow` (a build with nothing to draw with) the run takes no screenshots and
// draws no benchmark frames.
int runHeadless(const Options& options, const WindowOpener& openWindow);

}  // namespace app
