// The buttons of the frontmost layer of the screen: the ones a press could reach now. A button is
// an object with a hit area and a push button (game/menus/push_button.h) or one of the switches
// that act on the press itself (sound, symbols, vibration, reduced motion, Ascendo's pause). A dialog's
// cover takes every press under it, so with a question open only its own buttons count, and the
// menu under it none; the buttons of a game's top row that stay pressable over its pause menu
// count with the menu's.
#pragma once

#include <vector>

#include "engine/core/world.h"

namespace engine {
class HitArea;
}

namespace game {

// Whether a press at the centre of this shown, enabled hit area would reach it, rather than
// something in front of it.
bool ReachableNow(const engine::World& world, const engine::HitArea& area);

// The reachable buttons, in reading order: top to bottom, then left to right.
std::vector<engine::GameObject*> FrontmostButtons(const engine::World& world);

}  // namespace game
