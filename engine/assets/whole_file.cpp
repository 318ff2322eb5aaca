#include "engine/assets/whole_file.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/asset_error.h"

namespace engine {

std::vector<unsigned char> readWholeFile(const std::string& path, const std::string& what, size_t largest) {
  // A folder opens as a file here and then tells an absurd size; it is called what it is.
  std::error_code unknown;
  if (std::filesystem::is_directory(path, unknown))
    throw AssetError(path + ": a folder where the " + what + " should be");
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw AssetError(path + ": cannot open the " + what);
  const std::streamoff size = in.tellg();
  if (size < 0) throw AssetError(path + ": cannot read the " + what);
  if (size_t(size) > largest)
    throw AssetError(path + ": the " + what + " is too large (over " + std::to_string(largest >> 20) + " MB)");
  in.seekg(0);
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
    throw AssetError(path + ": cannot read the " + what);
  return bytes;
}

}  // namespace engine
