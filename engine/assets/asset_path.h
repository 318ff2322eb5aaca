// The rule every path an asset file names keeps: the game reads only what lies under its
// assets folder.
#pragma once

#include <string>

namespace engine {

// True when `path` is relative, not empty, and has no ".." among its parts, so that joined to
// the assets folder it names a file inside it.
bool staysInsideAssets(const std::string& path);

}  // namespace engine
