// A game scene loaded for a benchmark: a fresh engine at 1080 x 1920, fixed seed, settings in
// memory, the scene's first frame run.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/services/local_ads_sdk.h"
#include "game/game_components.h"
#include "game/modes/run_state.h"
#include "platform/headless/simulated_calendar.h"

namespace bench_support {

constexpr double kFrame = 1.0 / 60;

inline std::unique_ptr<engine::Engine> loadGameScene(const char* scene, bool match3) {
  engine::EngineConfig config{TILVORA_ASSET_DIR, {1080, 1920}, 7, false};
  config.calendar = platform::simulatedCalendar;
  auto engine = std::make_unique<engine::Engine>(config, engine::SettingsStore::openInMemory(),
                                                 std::make_unique<engine::LocalAdsSdk>(),
                                                 engine::SystemServices(), game::registerGameComponents);
  game::runState(*engine).Global_Match3_Bool = match3;
  engine->loadSceneNow(scene);
  engine->frame(kFrame);
  return engine;
}

}  // namespace bench_support
