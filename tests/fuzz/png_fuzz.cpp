// Pictures: any bytes decode to a picture or fail with an AssetError that says why.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/assets/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::decodeImage(std::vector<unsigned char>(data, data + size), "fuzz.png");
  } catch (const engine::AssetError&) {
  }
  return 0;
}
