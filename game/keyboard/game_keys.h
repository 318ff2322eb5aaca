// Which keys the game in play takes for itself, so that the menus' focus and the back key leave
// them alone: the block game's picking and moving keys (game/keyboard/block_keys.h), and while
// Ascendo runs unpaused its arrows and Space.
#pragma once

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

bool GameHoldsKey(const engine::World& world, engine::Key key);

}  // namespace game
