// Tilvora: parse the command line, then run in a desktop window or headless.
#include <iostream>

#include "app/command_line.h"
#include "app/desktop/desktop_runner.h"
#if TILVORA_HEADLESS
#include "app/desktop/sdl_window.h"
#include "app/headless/headless_runner.h"
#endif

int main(int argc, char** argv) {
  auto parsed = app::optionsOrExitStatus(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const app::Options& options = std::get<app::Options>(parsed);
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
