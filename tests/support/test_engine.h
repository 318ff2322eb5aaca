// Small helpers shared by the engine and game tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/services/ads_sdk.h"

namespace testing_support {

inline constexpr double kFrame = 1.0 / 60.0;

// An engine as the headless game has it: a fresh in-memory settings store, offline adverts,
// recorded links and shares, the simulated calendar, the game's components (plus `extra`),
// assets from `assetRoot`.
std::unique_ptr<engine::Engine> makeEngine(const std::string& assetRoot = TILVORA_ASSET_DIR,
                                           const std::function<void(engine::ComponentRegistry&)>& extra = {});

// The same on the given settings store (a file's, say, to see what lasts across a restart).
std::unique_ptr<engine::Engine> makeEngineWith(std::unique_ptr<engine::SettingsStore> settings,
                                               const std::string& assetRoot = TILVORA_ASSET_DIR);

// Runs n frames of `dt` seconds.
void stepFrames(engine::Engine& engine, int n, double dt = kFrame);

// A folder of asset files written by a test, removed when the test ends.
class TempAssets {
 public:
  TempAssets();
  ~TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;
  // Writes `content` to root/relativePath, creating folders.
  void write(const std::string& relativePath, const std::string& content) const;
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace testing_support
