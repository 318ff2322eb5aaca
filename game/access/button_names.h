// What a screen reader calls a button: the text its face shows, or, where it shows only a
// picture, a name made from its object's name ("b_home_gr" is "Home"). The speaker says what it
// is now ("Sound on", "Sound off"), the settings' switches where they stand ("Symbols, off"),
// and the main menu's mode buttons say their variant, since their faces leave that to the
// column they stand in.
#pragma once

#include <string>

#include "engine/engine.h"

namespace game {

std::string ButtonName(engine::Engine& engine, const engine::GameObject& button);

// The name made from an object's name: its "b_" or "button_" and "_gr" taken away, the words
// apart and the first one capitalised ("b_close_mode_menu_gr" is "Close mode menu").
std::string NameFromObjectName(std::string name);

}  // namespace game
