/*
 * Builds two strings, the template key of a hint's banner and the settings key of a mode's shown
 * hints; both are plain concatenation from the arguments, and no state is kept.
 */
#include "game/hints/hint_moments.h"

#include "game/modes/settings_keys.h"

namespace game {

std::string HintBanner(Hint hint, bool ascendo, bool match3) {
  const char* name = "";
  switch (hint) {
    case Hint::Start: name = ascendo ? "Controls" : "Drag"; break;
    case Hint::Clear:
      if (ascendo) name = match3 ? "GroupsOfFour" : "FullRows";
      else name = match3 ? "GroupsOfThree" : "RowsAndColumns";
      break;
    case Hint::LineFeed: name = "LineFeed"; break;
  }
  return std::string("prefab/Hints/") + name;
}

std::string HintsShownKey(const char* mode) { return std::string(keys::kHintsShownPrefix) + mode; }

}  // namespace game
