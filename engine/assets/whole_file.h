// Reading an asset file into memory in one piece.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The whole of the file at `path`, read at once (its size asked first, so no growing buffer is
// copied over and over). `what` names the kind of file in the AssetError raised when it cannot
// be opened or read, or when it holds more than `largest` bytes, which is refused before any
// memory is taken for it.
std::vector<unsigned char> readWholeFile(const std::string& path, const std::string& what, size_t largest);
// The same, but nothing when the file cannot be opened, for a reader that says so in its own words.
std::optional<std::vector<unsigned char>> readWholeFileIfItOpens(const std::string& path, const std::string& what,
                                                                 size_t largest);

}  // namespace engine
