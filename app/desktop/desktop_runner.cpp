#include "app/desktop/desktop_runner.h"

#include <chrono>
#include <iostream>

#include "app/game_engine.h"
#include "app/tick.h"
#include "platform/sdl/sdl_platform.h"

namespace app {

namespace {

constexpr double kFixedFrame = 1.0 / 60.0;  // a counted run (--frames) steps evenly

std::unique_ptr<engine::SettingsStore> openSettings(const Options& options,
                                                    const engine::Platform& platform) {
  std::string path = options.settingsPath;
  if (path.empty()) {
    std::string folder = platform.preferencePath();
    if (folder.empty()) {
      std::cerr << "tilvora: no user data folder; settings are kept in memory for this run\n";
      return engine::SettingsStore::openInMemory();
    }
    path = folder + "settings.db";
  }
  return engine::SettingsStore::open(path, std::cerr);
}

}  // namespace

int runDesktop(const Options& options) {
  platform::SdlPlatform::Options window;
  if (options.size) {
    window.width = static_cast<int>(options.size->x);
    window.height = static_cast<int>(options.size->y);
  }
  std::unique_ptr<platform::SdlPlatform> desktop;
  try {
    desktop = std::make_unique<platform::SdlPlatform>(window);
  } catch (const std::exception& error) {
    std::cerr << "tilvora: cannot open the window: " << error.what() << "\n";
    return 1;
  }

  auto adsMode = options.ads == "house" ? engine::LocalAdsSdk::Mode::House
                                        : engine::LocalAdsSdk::Mode::Offline;
  engine::EngineConfig config{assetRoot(options), desktop->screenSize(), chooseSeed(options),
                              options.dev};
  config.calendar = desktop->calendar();
  config.recordsForAutomation = false;
  config.failuresAreFatal = false;
  config.soundsAfterFirstFrame = true;
  auto engine = makeGameEngine(config, openSettings(options, *desktop),
                               std::make_unique<engine::LocalAdsSdk>(adsMode), desktop->services());
  engine->setLogSink([](const std::string& line) { std::cout << line << std::endl; });
  showOn(*desktop, *engine);
  // The audio thread mixes from the engine: it stops before the engine goes, on every way out.
  struct AudioStop {
    platform::SdlPlatform& desktop;
    ~AudioStop() { desktop.stopAudioOutOfSight(); }
  } audioStop{*desktop};

  const bool counted = options.frames > 0;
  try {
    engine->loadSceneNow(options.scene);
    const std::chrono::duration<double> refresh(desktop->refreshInterval());
    auto last = std::chrono::steady_clock::now();
    for (int frame = 1;; ++frame) {
      auto now = std::chrono::steady_clock::now();
      std::chrono::duration<double> measured = now - last;
      last = now;
      const uint64_t presented = desktop->framesPresented();
      const bool goesOn =
          counted ? tick(*desktop, *engine, kFixedFrame) : tickMeasured(*desktop, *engine, measured.count());
      if (!goesOn) {
        pauseBeforeClosing(*engine);
        break;
      }
      // A frame shown waited for the display's refresh; one that showed nothing new did not,
      // so the loop sleeps until the next frame is due or the player does something: a
      // screen that stands still costs the machine nothing.
      if (!counted && desktop->framesPresented() == presented)
        desktop->waitForEvents(std::chrono::duration<double>(now + refresh - std::chrono::steady_clock::now()).count());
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
