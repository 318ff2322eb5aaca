/*
 * Starts headless games for the fuzz targets and keeps a per-process mirror of the asset folder.
 * writeAsset builds that mirror through writableAssets on first use, then replaces one file in it
 * at a time.
 */
#include "fuzz/fuzz_game.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

app::HeadlessGame headlessGame(const std::string& assetRoot) {
  app::Options options;
  options.headless = true;
  options.assetRoot = assetRoot;
  return app::makeHeadlessGame(options);
}

const std::string& writableAssets() {
  static const std::string root = [] {
    const fs::path copy = fs::temp_directory_path() / ("tilvora-fuzz-assets-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    const fs::path game = TILVORA_ASSET_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
      const fs::path target = copy / fs::relative(entry.path(), game);
      if (entry.is_directory()) fs::create_directories(target);
      else fs::create_symlink(entry.path(), target);
    }
    // The copy goes with the process, however the fuzzer ends it.
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("tilvora-fuzz-assets-" + std::to_string(::getpid()))); });
    return copy.string();
  }();
  return root;
}

void writeAsset(const std::string& relativePath, const std::string& bytes) {
  const fs::path path = fs::path(writableAssets()) / relativePath;
  // The entry may be a link, and writing through it would overwrite the game's own file; removing
  // it first leaves a plain file. A missing entry is no error, but its folder must exist.
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace fuzz
