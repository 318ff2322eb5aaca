// The ways to run the game: in a desktop window, or headless under the automation protocol.
// Each returns the process's exit status.
#pragma once

#include <functional>
#include <memory>

#include "app/command_line.h"
#include "engine/platform/platform.h"

namespace app {

// Opens somewhere to draw frames of `size` pixels (a screenshot, the benchmark frames), or
// throws saying why not.
using WindowOpener = std::function<std::unique_ptr<engine::Platform>(engine::Vec2 size)>;

int runDesktop(const Options& options);
// Without `openWindow` (a build with nothing to draw with) the run takes no screenshots and
// draws no benchmark frames.
int runHeadless(const Options& options, const WindowOpener& openWindow);

}  // namespace app
