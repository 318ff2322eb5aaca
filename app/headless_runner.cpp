#include <fstream>
#include <iostream>

#include "app/bench_frames.h"
#include "app/game_engine.h"
#include "app/headless_protocol.h"
#include "app/runners.h"
#include "platform/sdl/sdl_platform.h"

namespace app {

namespace {

// A window for the frames headless runs draw (screenshots, benchmark frames): SDL's offscreen
// driver draws without a display.
std::unique_ptr<engine::Platform> openWindow(engine::Vec2 size) {
  try {
    return std::make_unique<platform::SdlPlatform>(
        platform::SdlPlatform::Options{static_cast<int>(size.x), static_cast<int>(size.y), "Tilvora"});
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string(error.what()) + "; set SDL_VIDEODRIVER=offscreen");
  }
}

}  // namespace

int runHeadless(const Options& options) {
  HeadlessGame game = makeHeadlessGame(options);
  HeadlessSession session(*game.platform, *game.engine, *game.ads, options.dt, std::cout, openWindow);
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
  if (options.benchFrames <= 0) return 0;
  std::unique_ptr<engine::Platform> window;
  try {
    window = openWindow(game.engine->screenSize());
  } catch (const std::exception& error) {
    std::cerr << "tilvora: no window to draw the benchmark frames in (" << error.what() << ")\n";
    return 1;
  }
  return runBenchFrames(*window, *game.engine, options.benchFrames, options.dt, std::cout);
}

}  // namespace app
