// The buttons a tap can reach on the screen now: shown, enabled, and not covered by anything
// nearer the viewer at their centre (a dialog's cover hides the menu under it). The screen
// reader offers them, and the keyboard's focus goes round them.
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/input/hit_area.h"

namespace game {

// Whether the object is one the player presses: a push button, the sound switch, the settings'
// switches, Ascendo's pause and its four controls.
bool IsScreenButton(const engine::GameObject& object);

// Whether a tap at the centre of this hit area would reach it now, rather than something in
// front of it (or nothing: hidden, disabled, or going with a dialog closed this frame).
bool ReachableNow(const engine::World& world, const engine::HitArea& area);

// The hit areas of the reachable buttons by layers of depth, the newest layer first (a dialog
// before the screen under it, which it was opened over), each in reading order: rows from the
// top, each row from the left. A dialog closed this frame covers nothing.
std::vector<engine::HitArea*> ScreenButtons(const engine::World& world);

}  // namespace game
