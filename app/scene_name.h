// What the command line and the automation protocol take as the name of a scene.
#pragma once

#include <string>

namespace app {

// A scene name as the game's scenes are named: letters, digits and underscores. Anything else
// (a path, a template's key) is not a scene.
bool isSceneName(const std::string& name);

}  // namespace app
