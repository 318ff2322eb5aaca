#include "game/settings/b_symbols.h"

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/cell_symbols.h"

namespace game {

namespace {

// The cell pictures of the game on screen, by colour index; none on a menu.
const std::vector<engine::Sprite>* scenePool(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) return &brick->minoSpritePool;
  if (auto* block = world.findObjectOfType<BlockInGame>()) return &block->minoSpritePool;
  return nullptr;
}

// Switched from a game's pause menu, the cells already on screen take or drop their symbols
// at once, as the ones still to come will.
void repaintCells(engine::World& world) {
  const std::vector<engine::Sprite>* pool = scenePool(world);
  if (!pool) return;
  for (engine::Component* c : world.componentsOfType<BrickInvMino>())
    PaintCell(c->gameObject(), *pool, static_cast<BrickInvMino*>(c)->minoIndex);
}

}  // namespace

void B_Symbols::awake() {
  runState(engine()).symbolsShown = engine().settings().getInt(keys::kSymbolsOn) != 0;
  SettingSwitch::awake();
}

bool B_Symbols::isOn() { return runState(engine()).symbolsShown; }

void B_Symbols::switchTo(bool on) {
  engine().settings().setInt(keys::kSymbolsOn, on ? 1 : 0);
  runState(engine()).symbolsShown = on;
  repaintCells(world());
}

}  // namespace game
