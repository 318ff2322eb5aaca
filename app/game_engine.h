// Builds the engine with the game's components and the assets beside the executable.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/services/ads_sdk.h"

namespace app {

// The assets folder beside the running executable.
std::string assetRootBesideExecutable();

// An engine that knows the game's components.
std::unique_ptr<engine::Engine> makeGameEngine(engine::EngineConfig config,
                                               std::unique_ptr<engine::SettingsStore> settings,
                                               std::unique_ptr<engine::AdsSdk> ads,
                                               engine::SystemServices services);

}  // namespace app
