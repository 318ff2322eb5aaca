#include "engine/assets/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/assets/asset_error.h"

namespace engine {

namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

// The file's size, asked of the file itself; -1 when it cannot tell (a pipe, a device).
long sizeOf(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  return size;
}

}  // namespace

std::optional<std::vector<unsigned char>> readWholeFileIfItOpens(const std::string& path, const std::string& what,
                                                                 size_t largest) {
  // A folder opens as a file here and then tells an absurd size; it is called what it is.
  std::error_code unknown;
  if (std::filesystem::is_directory(path, unknown))
    throw AssetError(path + ": a folder where the " + what + " should be");
  const OpenFile file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  const long size = sizeOf(file.get());
  if (size < 0) throw AssetError(path + ": cannot read the " + what);
  if (size_t(size) > largest)
    throw AssetError(path + ": the " + what + " is too large (over " + std::to_string(largest >> 20) + " MB)");
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    throw AssetError(path + ": cannot read the " + what);
  return bytes;
}

std::vector<unsigned char> readWholeFile(const std::string& path, const std::string& what, size_t largest) {
  std::optional<std::vector<unsigned char>> bytes = readWholeFileIfItOpens(path, what, largest);
  if (!bytes) throw AssetError(path + ": cannot open the " + what);
  return std::move(*bytes);
}

}  // namespace engine
