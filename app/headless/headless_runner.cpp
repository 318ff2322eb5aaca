#include "app/headless/headless_runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game_engine.h"
#include "app/headless/bench_frames.h"
#include "app/headless/headless_protocol.h"

namespace app {

int runHeadless(const Options& options, const WindowOpener& openWindow) {
  HeadlessGame game = makeHeadlessGame(options);
  HeadlessSession session(*game.platform, game.platform->input(), *game.engine, *game.ads, options.dt,
                          [](const std::string& line) { std::cout << line << std::endl; }, openWindow);
  std::ifstream file;
  if (!options.script.empty()) {
    // A folder opens on some systems and reads as empty: a run of nothing that passed.
    if (!std::filesystem::is_directory(options.script)) file.open(options.script);
    if (!file.is_open()) {
      std::cerr << "tilvora: cannot read the script " << options.script << "\n";
      return 2;
    }
  }
  // The first scene, as the app starts; a failure is answered like a failed command.
  session.execute("load " + options.scene, 0);
  session.run(options.script.empty() ? std::cin : file);
  if (session.failed()) return 1;
  if (options.benchFrames <= 0) return 0;
  if (!openWindow) {
    std::cerr << "tilvora: this build draws no benchmark frames\n";
    return 1;
  }
  std::unique_ptr<engine::Platform> window;
  try {
    window = openWindow(game.engine->screenSize());
  } catch (const std::exception& error) {
    std::cerr << "tilvora: no window to draw the benchmark frames in (" << error.what() << ")\n";
    return 1;
  }
  // What the script left queued takes effect at the first benchmark frame, as at any next frame.
  game.platform->pumpEvents(*game.engine);
  return runBenchFrames(*window, *game.engine, options.benchFrames, options.dt, std::cout);
}

}  // namespace app
