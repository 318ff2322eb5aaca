// Scene files: any text loads as a scene of the game's components or fails with an AssetError
// naming the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_library.h"
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeAsset("scenes/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
  // A fresh game each time: nothing one input loaded stands in for the next's files.
  app::HeadlessGame game = fuzz::headlessGame(fuzz::writableAssets());
  try {
    (void)game.engine->assets().scene("Fuzz");
  } catch (const engine::AssetError&) {
  }
  return 0;
}
