// Tilvora: parse the command line, then run in a desktop window or headless.
#include <iostream>

#include "app/command_line.h"
#include "app/runners.h"
#include "app/sdl_window.h"

int main(int argc, char** argv) {
  auto parsed = app::parseCommandLine(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "tilvora: " << *error << "\n";
    return 2;
  }
  const app::Options& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
#if TILVORA_HEADLESS
  if (options.headless) return app::runHeadless(options, app::openSdlWindow);
#else
  // A player's download leaves the headless mode out (its protocol is for tests and tools).
  if (options.headless) {
    std::cerr << "tilvora: this build has no headless mode\n";
    return 2;
  }
#endif
  return app::runDesktop(options);
}
