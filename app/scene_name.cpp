/*
 * Tests a name character by character, refusing the empty one that all_of would pass.
 */
#include "app/scene_name.h"

#include <algorithm>
#include <cctype>

namespace app {

bool isSceneName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_';
  });
}

}  // namespace app
