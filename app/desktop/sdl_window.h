// The desktop's window, for headless runs that draw (screenshots, benchmark frames).
#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace app {

// A window of `size` pixels; SDL's offscreen driver draws one without a display. Throws saying
// why when there is none. Its frames are drawn unpaced: nobody watches them come.
std::unique_ptr<engine::Platform> openSdlWindow(engine::Vec2 size);

}  // namespace app
