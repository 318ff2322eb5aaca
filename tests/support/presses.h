// The player's presses that scene tests share: an object of the scene pressed and released where
// it stands, and the back key.
#pragma once

#include <string>

#include "engine/engine.h"

namespace testing_support {

// Presses at the centre of the first shown object named `name` (a path "a/b" too), a frame,
// releases there, then runs `framesAfter` frames; fails the test when there is none.
void pressAndRelease(engine::Engine& engine, const std::string& name, int framesAfter = 2);
// The back key (Escape) down for a frame, then up and `framesAfter` frames.
void pressBackKey(engine::Engine& engine, int framesAfter = 2);

}  // namespace testing_support
