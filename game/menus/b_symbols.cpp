/*
 * Keeps the symbols choice in the stored settings, the run state and the two pictures, which start
 * and each press bring into line.
 */
#include "game/menus/b_symbols.h"

#include "engine/engine.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"

namespace game {

void B_Symbols::start() { show(engine().settings().getInt(keys::kSymbolsOn) != 0); }

void B_Symbols::onPointerDown(const engine::PointerEvent&) {
  // Flips the run state's value, which start has already filled from the settings.
  const bool on = !runState(engine()).symbolsShown;
  engine().settings().setInt(keys::kSymbolsOn, on ? 1 : 0);
  show(on);
}

void B_Symbols::show(bool on) {
  runState(engine()).symbolsShown = on;
  if (symbolsOn) symbolsOn->setActive(on);
  if (symbolsOff) symbolsOff->setActive(!on);
}

}  // namespace game
