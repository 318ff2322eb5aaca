// Tilvora under Node.js: the headless game of the web build, for the automation protocol only
// (the browser's own game starts in browser_main.cpp).
#include <iostream>

#include "app/command_line.h"
#include "app/headless/headless_runner.h"

int main(int argc, char** argv) {
  auto parsed = app::optionsOrExitStatus(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const app::Options& options = std::get<app::Options>(parsed);
  if (!options.headless) {
    std::cerr << "tilvora: under Node.js the game runs headless only (--headless)\n";
    return 2;
  }
  // Nothing to draw with here: no screenshots, no benchmark frames.
  return app::runHeadless(options, nullptr);
}
