/*
 * Ties the names "BlockKeys" and "KeyFocus" to their component classes in the registry it is
 * given.
 */
#include "game/keyboard/keyboard_components.h"

#include "engine/assets/field_codecs.h"
#include "game/keyboard/block_keys.h"
#include "game/keyboard/key_focus.h"

namespace game {

void registerKeyboardComponents(engine::ComponentRegistry& registry) {
  registry.add<BlockKeys>("BlockKeys");
  registry.add<KeyFocus>("KeyFocus");
}

}  // namespace game
