/*
 * Judges the path's text alone, never the disk, and refuses even "a/../b", which would stay
 * inside.
 */
#include "engine/assets/asset_path.h"

#include <filesystem>

namespace engine {

bool staysInsideAssets(const std::string& path) {
  const std::filesystem::path parts(path);
  if (path.empty() || parts.is_absolute() || path.front() == '/') return false;
  for (const auto& part : parts)
    if (part == "..") return false;
  return true;
}

}  // namespace engine
