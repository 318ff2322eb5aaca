// The hints of the first game of a mode: which moments a game type and variant has, the bit
// each keeps in the mode's stored record, and the banner template that says it.
#pragma once

#include <string>

namespace game {

enum class Hint {
  Start = 1,     // the first tray (drag a piece) or the first piece of Ascendo (its controls)
  Clear = 2,     // the first clear: rows and columns, or groups of one colour
  LineFeed = 4,  // plain Ascendo's first line fed in at the top
};

// The banner's template key for this hint in this game and variant ("prefab/Hints/...").
std::string HintBanner(Hint hint, bool ascendo, bool match3);

// The stored key of a mode's shown hints (an integer of Hint bits), e.g. "HintsShown_Block_8_8".
std::string HintsShownKey(const char* mode);

}  // namespace game
