// The damages an asset file (or folder) can suffer on a phone or in a bad build: the table of
// every kind of damage, each written over a copy of the asset in a scratch folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace soak {

// What an asset path holds, by its loader.
enum class AssetKind { Json, Png, Ogg, Font, Folder };

AssetKind kindOf(const std::filesystem::path& relativePath);
const char* kindName(AssetKind kind);

struct Damage {
  std::string name;
  std::vector<AssetKind> kinds;  // the kinds it applies to
  // Puts the damaged thing at `target` (nothing is there yet) from the original's bytes (empty
  // for a folder); `random` is seeded by the case.
  void (*make)(const std::filesystem::path& target, const std::string& original, std::mt19937& random);
};

// Every damage, in a fixed order.
const std::vector<Damage>& damages();

}  // namespace soak
