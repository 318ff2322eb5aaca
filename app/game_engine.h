// Builds the engine with the game's components and the assets the command line chose.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/engine.h"
#include "engine/services/local_ads_sdk.h"
#include "platform/headless/headless_platform.h"

namespace app {

// The assets folder of --assets, or else the one beside the running executable.
std::string assetRoot(const Options& options);

// An engine that knows the game's components.
std::unique_ptr<engine::Engine> makeGameEngine(engine::EngineConfig config,
                                               std::unique_ptr<engine::SettingsStore> settings,
                                               std::unique_ptr<engine::AdsSdk> ads,
                                               engine::SystemServices services);

// The game as it runs headless: the settings of --settings (a fresh store in memory without
// it), adverts answered locally (offline at first), links and shares recorded, the headless
// platform's input and simulated calendar, failures in the game's code said on stderr.
struct HeadlessGame {
  std::unique_ptr<platform::HeadlessPlatform> platform;
  std::unique_ptr<engine::Engine> engine;
  engine::LocalAdsSdk* ads;  // owned by the engine
};
HeadlessGame makeHeadlessGame(const Options& options);

}  // namespace app
