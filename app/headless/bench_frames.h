// The cost of drawing the current scene: a fixed number of frames drawn in a window, measured.
#pragma once

#include <ostream>

#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace app {

// Draws `frames` frames of `frameLength` seconds each in `window` (the size of the engine's
// screen) and prints one line: the frames, the quads and covered pixels a frame asks for (mean),
// and the wall and CPU milliseconds a frame takes. Returns the process's exit status.
int runBenchFrames(engine::Platform& window, engine::Engine& engine, int frames, double frameLength, std::ostream& out);

}  // namespace app
