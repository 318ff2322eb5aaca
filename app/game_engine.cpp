/*
 * Puts the engine together from the command line's choices. makeGameEngine adds the registration
 * of the game's components to whatever parts it is given. makeHeadlessGame builds those parts
 * itself, and its platform has to exist before the engine because the screen size, calendar and
 * services come from it.
 */
#include "app/game_engine.h"

#include <filesystem>

#include "game/game_components.h"

namespace app {

std::string assetRoot(const Options& options) {
  if (!options.assetRoot.empty()) return options.assetRoot;
  std::error_code error;
  // On Linux this link leads to the running program, so /opt/game/tilvora gives /opt/game/assets
  // whatever the working directory. With the error code a failure does not throw, and the fallback
  // is an assets folder under the working directory.
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) return "assets";
  return (exe.parent_path() / "assets").string();
}

std::unique_ptr<engine::Engine> makeGameEngine(engine::EngineConfig config,
                                               std::unique_ptr<engine::SettingsStore> settings,
                                               std::unique_ptr<engine::AdsSdk> ads,
                                               engine::SystemServices services) {
  return std::make_unique<engine::Engine>(std::move(config), std::move(settings), std::move(ads),
                                          std::move(services), game::registerGameComponents);
}

HeadlessGame makeHeadlessGame(const Options& options) {
  std::unique_ptr<engine::SettingsStore> settings =
      options.settingsPath.empty() ? engine::SettingsStore::openInMemory()
                                   : engine::SettingsStore::open(options.settingsPath, engine::WarningSink());
  auto ads = std::make_unique<engine::LocalAdsSdk>(engine::LocalAdsSdk::Mode::Offline);
  // Taken before ads is moved into the engine, which leaves ads empty; the pointer is good only
  // while the engine lives.
  engine::LocalAdsSdk* adsPointer = ads.get();
  auto headless = std::make_unique<platform::HeadlessPlatform>(options.size.value_or(engine::Vec2{1080, 1920}));
  engine::EngineConfig config{assetRoot(options), headless->screenSize(), chooseSeed(options), options.dev};
  config.calendar = headless->calendar();
  config.failuresAreFatal = false;
  auto engine = makeGameEngine(config, std::move(settings), std::move(ads), headless->services());
  return {std::move(headless), std::move(engine), adsPointer};
}

}  // namespace app
