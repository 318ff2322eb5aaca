// Where a run without a window of its own draws when it must (a screenshot, benchmark frames).
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/platform.h"

namespace app {

// Opens somewhere to draw frames of `size` pixels, or throws saying why not.
using WindowOpener = std::function<std::unique_ptr<engine::Platform>(engine::Vec2 size)>;

}  // namespace app
