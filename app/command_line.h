// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<engine::Vec2> size;  // --size WxH
  std::string settingsPath;          // --settings PATH ("" = the default store)
  std::string assetRoot;             // --assets DIR ("" = the assets folder beside the game)
  std::string scene = "MainMenu";    // --scene NAME
  uint64_t seed = 1;                 // --seed N
  std::string ads = "offline";       // --ads offline|house
  bool dev = false;                  // --dev
  std::string screenshot;            // --screenshot FILE
  int frames = 0;                    // --frames N
  std::string script;                // --script FILE (headless)
  double dt = 1.0 / 60.0;            // --dt SECONDS (headless)
};

// The options, or a message saying what is wrong with the arguments.
std::variant<Options, std::string> parseCommandLine(int argc, char** argv);

// The text of --help.
std::string usage();

}  // namespace app
