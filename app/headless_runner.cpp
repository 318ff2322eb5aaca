#include <fstream>
#include <iostream>

#include "app/bench_frames.h"
#include "app/game_engine.h"
#include "app/headless_protocol.h"
#include "app/runners.h"

namespace app {

int runHeadless(const Options& options) {
  HeadlessGame game = makeHeadlessGame(options);
  HeadlessSession session(*game.engine, *game.ads, options.dt, std::cout);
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
  return options.benchFrames > 0 ? runBenchFrames(*game.engine, options.benchFrames, options.dt, std::cout) : 0;
}

}  // namespace app
