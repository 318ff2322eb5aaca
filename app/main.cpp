// Tilvora: parse the command line, then run in a desktop window or headless.
#include <iostream>

#include "app/command_line.h"
#include "app/runners.h"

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
  return options.headless ? app::runHeadless(options) : app::runDesktop(options);
}
