// Sounds: any bytes decode to a clip or fail with an AssetError that says why.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/audio/ogg_vorbis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::decodeOggVorbis(std::vector<uint8_t>(data, data + size), "fuzz.ogg");
  } catch (const engine::AssetError&) {
  }
  return 0;
}
