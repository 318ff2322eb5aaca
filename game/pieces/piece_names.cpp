/*
 * Cuts the copy marker out of a name, searching again from the start until none remains.
 */
#include "game/pieces/piece_names.h"

namespace game {

std::string WithoutClone(std::string name) {
  static const std::string clone = "(Clone)";
  for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
  return name;
}

}  // namespace game
