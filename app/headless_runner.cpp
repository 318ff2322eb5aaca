#include <fstream>
#include <iostream>

#include "app/bench_frames.h"
#include "app/game_engine.h"
#include "app/headless_protocol.h"
#include "app/runners.h"

namespace app {

int runHeadless(const Options& options) {
  std::unique_ptr<engine::SettingsStore> settings =
      options.settingsPath.empty() ? engine::SettingsStore::openInMemory()
                                   : engine::SettingsStore::open(options.settingsPath, std::cerr);
  auto ads = std::make_unique<engine::LocalAdsSdk>(engine::LocalAdsSdk::Mode::Offline);
  engine::LocalAdsSdk& adsRef = *ads;
  // Headless, every link counts as opened and a share is recorded with the phone's intent calls.
  engine::SystemServices services = engine::SystemServices::headless();
  engine::EngineConfig config{assetRootBesideExecutable(), options.size.value_or(engine::Vec2{1080, 1920}),
                              chooseSeed(options), options.dev};
  config.failuresAreFatal = false;
  auto engine = makeGameEngine(config, std::move(settings), std::move(ads), std::move(services));

  HeadlessSession session(*engine, adsRef, options.dt, std::cout);
  std::ifstream file;
  if (!options.script.empty()) {
    file.open(options.script);
    if (!file) {
      std::cerr << "tilvora: cannot read the script " << options.script << "\n";
      return 2;
    }
  }
  // The first scene, as the app starts; a failure is answered like a failed command.
  session.execute("load " + options.scene, 0);
  session.run(options.script.empty() ? std::cin : file);
  if (session.failed()) return 1;
  return options.benchFrames > 0 ? runBenchFrames(*engine, options.benchFrames, options.dt, std::cout) : 0;
}

}  // namespace app
