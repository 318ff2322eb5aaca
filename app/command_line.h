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
  std::optional<uint64_t> seed;      // --seed N (none: see chooseSeed)
  std::string ads = "offline";       // --ads offline|house
  bool dev = false;                  // --dev
  std::string screenshot;            // --screenshot FILE
  int frames = 0;                    // --frames N (then quit; 0 = run until closed)
  std::string script;                // --script FILE (headless)
  double dt = 1.0 / 60.0;            // --dt SECONDS (headless)
  int benchFrames = 0;               // --bench N (headless: frames drawn and measured after the script)
};

// The options, or a message saying what is wrong with the arguments.
std::variant<Options, std::string> parseCommandLine(int argc, char** argv);

// The seed of the game's random source: --seed N when given; otherwise 1 for a headless run, so
// that a script gives the same answers every time, and a fresh one from the system's entropy
// for a desktop launch, so that every launch deals new pieces.
uint64_t chooseSeed(const Options& options);

// The text of --help.
std::string usage();

// What a main() does first: the options to run with, or the exit status when the run ends
// here (bad arguments, said on stderr: 2; --help, printed on stdout: 0).
std::variant<Options, int> optionsOrExitStatus(int argc, char** argv);

}  // namespace app
