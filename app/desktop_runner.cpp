#include <SDL.h>

#include <iostream>

#include "app/game_engine.h"
#include "app/runners.h"
#include "engine/platform/sdl/sdl_backend.h"

namespace app {

namespace {

constexpr double kFixedFrame = 1.0 / 60.0;  // a counted run (--frames) steps evenly
constexpr double kLongestFrame = 0.1;  // after a stall the game steps on, it does not leap

std::unique_ptr<engine::SettingsStore> openSettings(const Options& options) {
  std::string path = options.settingsPath;
  if (path.empty()) {
    std::string folder = engine::SdlBackend::preferencePath();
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
  engine::SdlBackend::Options window;
  if (options.size) {
    window.width = static_cast<int>(options.size->x);
    window.height = static_cast<int>(options.size->y);
  }
  std::unique_ptr<engine::SdlBackend> backend;
  try {
    backend = std::make_unique<engine::SdlBackend>(window);
  } catch (const std::exception& error) {
    std::cerr << "tilvora: cannot open the window: " << error.what() << "\n";
    return 1;
  }

  auto adsMode = options.ads == "house" ? engine::LocalAdsSdk::Mode::House
                                        : engine::LocalAdsSdk::Mode::Offline;
  engine::EngineConfig config{assetRoot(options), backend->screenSize(), chooseSeed(options),
                              options.dev};
  config.systemClock = true;
  config.recordsForAutomation = false;
  config.failuresAreFatal = false;
  auto engine = makeGameEngine(config, openSettings(options),
                               std::make_unique<engine::LocalAdsSdk>(adsMode),
                               engine::SystemServices(backend->linkOpener(), backend->sharer()));
  engine->setLogSink([](const std::string& line) { std::cout << line << std::endl; });
  engine->setPresenter([&](const engine::DrawList& list) { backend->present(list, engine->textures()); });
  // The audio device opens with the first sound, once the player has switched the sound on:
  // until then nothing asks the system for a device (nor says there is none).
  engine->setAudioOutputOpener([&backend, &engine] { backend->startAudio(engine->mixer()); });
  // The audio thread mixes from the engine: it stops before the engine goes, on every way out.
  struct AudioStop {
    engine::SdlBackend& backend;
    ~AudioStop() { backend.stopAudio(); }
  } audioStop{*backend};

  const bool counted = options.frames > 0;
  try {
    engine->loadSceneNow(options.scene);
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 1;; ++frame) {
      if (!backend->pumpEvents(*engine) || engine->quitRequested()) break;
      Uint64 now = SDL_GetPerformanceCounter();
      double measured = double(now - last) / double(SDL_GetPerformanceFrequency());
      last = now;
      engine->frame(counted ? kFixedFrame : std::min(measured, kLongestFrame));
      if (counted && frame >= options.frames) {
        if (options.screenshot.empty() || backend->saveScreenshot(options.screenshot)) return 0;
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
