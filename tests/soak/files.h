// Reading a whole file, as the soaks compare and copy them.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace soak {

// The file's bytes; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace soak
