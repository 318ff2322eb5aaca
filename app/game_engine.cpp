#include "app/game_engine.h"

#include <filesystem>

#include "game/game_components.h"

namespace app {

std::string assetRootBesideExecutable() {
  std::error_code error;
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

}  // namespace app
