/*
 * A press stores the flipped choice as 1 or 0 and start reads it back; both end in show, which
 * sets the shared flag and the two faces together.
 */
#include "game/menus/b_symbols.h"

#include "engine/engine.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/cell_symbols.h"

namespace game {

// Any stored number other than 0 counts as on.
void B_Symbols::start() { show(engine().settings().getInt(keys::kSymbolsOn) != 0); }

void B_Symbols::onPointerDown(const engine::PointerEvent&) {
  const bool on = !CellSymbols::shown;
  engine().settings().setInt(keys::kSymbolsOn, on ? 1 : 0);
  show(on);
}

void B_Symbols::show(bool on) {
  CellSymbols::shown = on;
  if (symbolsOn) symbolsOn->setActive(on);
  if (symbolsOff) symbolsOff->setActive(!on);
}

}  // namespace game
