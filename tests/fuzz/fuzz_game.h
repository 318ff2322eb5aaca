// What the fuzz targets that need the game share: the game as it runs headless, on its own
// assets or on a copy of them that a target may write a file into.
#pragma once

#include <string>

#include "app/game_engine.h"

namespace fuzz {

// The game headless on the assets at `assetRoot`, with a fresh store in memory.
app::HeadlessGame headlessGame(const std::string& assetRoot = TILVORA_ASSET_DIR);

// A folder of the game's assets, made once per process: every folder of its own, every file a
// link to the game's, so that a target can put its input beside them as a file of the game.
const std::string& writableAssets();

// Writes `bytes` to `relativePath` under writableAssets(), in place of what was there.
void writeAsset(const std::string& relativePath, const std::string& bytes);

}  // namespace fuzz
