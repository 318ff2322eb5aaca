/*
 * Builds headless engines for tests and steps them by fixed frame times. Both factories go through
 * engineOn(), which gives them the same screen size, simulated calendar and offline ads, so they
 * differ in where the settings come from and in whether extra components can be added. TempAssets
 * provides a throwaway asset directory whose life is tied to the object.
 */
#include "support/test_engine.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/services/local_ads_sdk.h"
#include "game/game_components.h"
#include "platform/headless/simulated_calendar.h"

namespace testing_support {

namespace {

std::unique_ptr<engine::Engine> engineOn(std::unique_ptr<engine::SettingsStore> settings, const std::string& assetRoot,
                                         const std::function<void(engine::ComponentRegistry&)>& extra) {
  engine::SystemServices services = engine::SystemServices::headless();
  engine::EngineConfig config{assetRoot, {1080, 1920}, 1, false};
  config.calendar = platform::simulatedCalendar;
  return std::make_unique<engine::Engine>(
      config, std::move(settings),
      std::make_unique<engine::LocalAdsSdk>(engine::LocalAdsSdk::Mode::Offline), std::move(services),
      [&extra](engine::ComponentRegistry& registry) {
        game::registerGameComponents(registry);
        if (extra) extra(registry);
      });
}

}  // namespace

std::unique_ptr<engine::Engine> makeEngine(const std::string& assetRoot,
                                           const std::function<void(engine::ComponentRegistry&)>& extra) {
  return engineOn(engine::SettingsStore::openInMemory(), assetRoot, extra);
}

std::unique_ptr<engine::Engine> makeEngineWith(std::unique_ptr<engine::SettingsStore> settings,
                                               const std::string& assetRoot) {
  return engineOn(std::move(settings), assetRoot, {});
}

void stepFrames(engine::Engine& engine, int n, double dt) {
  for (int i = 0; i < n; ++i) engine.frame(dt);
}

TempAssets::TempAssets() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart, and the counter keeps directories within
  // one process apart.
  root_ = (std::filesystem::temp_directory_path() /
           ("tilvora-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
              .string();
  std::filesystem::create_directories(root_);
}

TempAssets::~TempAssets() {
  // Taking an error code stops remove_all from throwing on a file system error, which would end
  // the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempAssets::write(const std::string& relativePath, const std::string& content) const {
  std::filesystem::path path = std::filesystem::path(root_) / relativePath;
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps the bytes as given, and an existing file is replaced. The temporary stream
  // closes at the end of the statement, so the content is flushed before write() returns.
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace testing_support
