// Dealt pieces are named exactly by their piece name: the "(Clone)" that the engine adds to a
// template's copy is stripped, since the entry and tray offsets look the piece up by name.
#pragma once

#include <string>

namespace game {

// The name with every "(Clone)" removed.
std::string WithoutClone(std::string name);

}  // namespace game
