/*
 * Asks the block game's keys first, then whether the brick game is running unpaused; with neither
 * in the scene, a key is left to the menus.
 */
#include "game/keyboard/game_keys.h"

#include "game/brick/brick_inv_in_game.h"
#include "game/keyboard/block_keys.h"

namespace game {

bool GameHoldsKey(const engine::World& world, engine::Key key) {
  if (const auto* block = world.findObjectOfType<BlockKeys>(); block && block->Holds(key)) return true;
  const auto* brick = world.findObjectOfType<BrickInvInGame>();
  if (!brick || !brick->brickInvInGame_bool || brick->isPaused) return false;
  using engine::Key;
  return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down || key == Key::Space;
}

}  // namespace game
