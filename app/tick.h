// One frame of the app, the same wherever it runs: the desktop's loop, the headless session's
// steps and the browser's animation frames all call tick() or tickMeasured().
#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace app {

// Shows the engine's frames on the platform and plays its sound there; the sound output opens
// with the first sound (the sound starts switched off at every launch, so a run that never
// switches it on never asks the machine for one). A frame that would draw the very picture
// the screen already shows is not presented (engine/render/shown_frame.h).
void showOn(engine::Platform& platform, engine::Engine& engine);
// The presenter showOn gives the engine: presents each frame's list on the platform unless the
// screen already shows that picture.
std::function<void(const engine::DrawList&)> presenterFor(engine::Platform& platform, engine::Engine& engine);

// The platform's events in, one frame of exactly `frameLength` seconds (drawn through the
// presenter when there is one); false when the app should end (the player closed it or chose to
// quit). The runs that step evenly call it: the headless session, a counted desktop run
// (--frames), the benchmark frames.
bool tick(engine::Platform& platform, engine::Engine& engine, double frameLength);

// The same for a frame of the real time measured since the last one, as a player's game runs
// (the desktop window, the browser tab): after a stall (a hidden tab, a busy machine) the game
// steps on, it does not leap, so no frame is longer than kLongestFrame.
inline constexpr double kLongestFrame = 0.1;
bool tickMeasured(engine::Platform& platform, engine::Engine& engine, double measuredLength);

// The app is paused as it closes, as a phone pauses an app before ending it: the game hears it
// in one last frame of no length (a game in progress keeps itself then).
void pauseBeforeClosing(engine::Engine& engine);

}  // namespace app
