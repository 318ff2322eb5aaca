#include <chrono>
#include <future>
#include <iostream>

#include "app/game_engine.h"
#include "app/runners.h"
#include "app/tick.h"
#include "engine/assets/asset_library.h"
#include "platform/sdl/sdl_platform.h"

namespace app {

namespace {

constexpr double kFixedFrame = 1.0 / 60.0;  // a counted run (--frames) steps evenly
constexpr double kLongestFrame = 0.1;  // after a stall the game steps on, it does not leap

std::unique_ptr<engine::SettingsStore> openSettings(const Options& options) {
  std::string path = options.settingsPath;
  if (path.empty()) {
    std::string folder = platform::SdlPlatform::userFolder();
    if (folder.empty()) {
      std::cerr << "tilvora: no user data folder; settings are kept in memory for this run\n";
      return engine::SettingsStore::openInMemory();
    }
    path = folder + "settings.db";
  }
  return engine::SettingsStore::open(path, std::cerr);
}

// The game, with the files of its first scene read (pictures and sounds decoded, the scene and
// its templates parsed) and the font baked, ready to be laid out on a screen of its own size.
std::unique_ptr<engine::Engine> buildGame(const Options& options, engine::Vec2 screenSize) {
  auto adsMode = options.ads == "house" ? engine::LocalAdsSdk::Mode::House
                                        : engine::LocalAdsSdk::Mode::Offline;
  engine::EngineConfig config{assetRoot(options), screenSize, chooseSeed(options), options.dev};
  config.systemClock = true;
  config.recordsForAutomation = false;
  config.failuresAreFatal = false;
  auto engine = makeGameEngine(config, openSettings(options), std::make_unique<engine::LocalAdsSdk>(adsMode),
                               platform::SdlPlatform::desktopServices());
  engine->setLogSink([](const std::string& line) { std::cout << line << std::endl; });
  engine->assets().scene(options.scene);
  engine->assets().font();
  return engine;
}

}  // namespace

int runDesktop(const Options& options) {
  platform::SdlPlatform::Options window;
  if (options.size) {
    window.width = static_cast<int>(options.size->x);
    window.height = static_cast<int>(options.size->y);
  }
  // Opening the window and reading the first scene's files each take a while and need nothing
  // of each other: the files are read on a core of their own meanwhile.
  std::future<std::unique_ptr<engine::Engine>> building =
      std::async(std::launch::async, buildGame, std::cref(options),
                 engine::Vec2{float(window.width), float(window.height)});
  std::unique_ptr<platform::SdlPlatform> desktop;
  try {
    desktop = std::make_unique<platform::SdlPlatform>(window);
  } catch (const std::exception& error) {
    std::cerr << "tilvora: cannot open the window: " << error.what() << "\n";
    return 1;
  }

  const bool counted = options.frames > 0;
  try {
    std::unique_ptr<engine::Engine> engine = building.get();
    // In pixels: more than the window's size on a display with denser pixels.
    engine->setScreenSize(desktop->screenSize());
    engine->loadSceneNow(options.scene);
    showOn(*desktop, *engine);
    // The audio thread mixes from the engine: it stops before the engine goes, on every way out.
    struct AudioStop {
      platform::SdlPlatform& desktop;
      ~AudioStop() { desktop.stopAudioOutOfSight(); }
    } audioStop{*desktop};
    auto last = std::chrono::steady_clock::now();
    for (int frame = 1;; ++frame) {
      auto now = std::chrono::steady_clock::now();
      std::chrono::duration<double> measured = now - last;
      last = now;
      if (!tick(*desktop, *engine, counted ? kFixedFrame : std::min(measured.count(), kLongestFrame))) break;
      if (counted && frame >= options.frames) {
        if (options.screenshot.empty() || desktop->saveScreenshot(options.screenshot)) return 0;
        std::cerr << "tilvora: cannot write the screenshot " << options.screenshot << "\n";
        return 1;
      }
    }
  } catch (const std::exception& error) {
    // A damaged asset (or anything else the frame could not get past) ends the run with its
    // message, never a crash.
    std::cerr << "tilvora: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
