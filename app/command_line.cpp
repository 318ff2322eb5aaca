/*
 * Turns the program's arguments into an Options value, or into the message or exit status that
 * ends the run. parseCommandLine walks the words from left to right, checking each value as it is
 * read, and then refuses flags that belong to the other mode; the first problem found ends the
 * parse. optionsOrExitStatus wraps it for main and does the printing, while chooseSeed settles the
 * seed from the finished options.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <vector>

#include "app/decimal_text.h"
#include "app/scene_name.h"

namespace app {

namespace {

// Accepts two whole numbers around the first x, both from 16 to 16384. Each must be read up to its
// very end: "540x960" gives 540 and 960, while "540x960x2" fails because the second number stops
// before the next x. A minus sign does parse, and is then caught by the lower bound.
bool parseSize(const std::string& text, engine::Vec2& out) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto [pw, ew] = std::from_chars(text.data(), text.data() + x, w);
  auto [ph, eh] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (ew != std::errc() || eh != std::errc() || pw != text.data() + x ||
      ph != text.data() + text.size() || w < 16 || h < 16 || w > 16384 || h > 16384)
    return false;
  out = {float(w), float(h)};
  return true;
}

// The end check refuses trailing text: from_chars reads 12 from "12abc" and stops early. By then
// out already holds 12, so it counts only when the answer is true. For an unsigned T a minus sign
// is refused too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The defaults in this text are typed by hand; changing one in Options or chooseSeed means
// changing it here too.
std::string usage() {
  return "Usage: tilvora [options]\n"
         "  --help                 this text\n"
         "  --size WxH             the screen size the game sees, in pixels (window: 540x960)\n"
         "  --settings PATH        the settings store file (default: the user's data folder)\n"
         "  --assets DIR           the folder of scenes/, prefab/, sprites/, sounds/, fonts/\n"
         "                         (default: assets/ beside the game)\n"
         "  --scene NAME           the first scene (default MainMenu)\n"
         "  --seed N               seed of the random source (default: a fresh one at every\n"
         "                         launch; headless 1)\n"
         "  --ads offline|house    advertising: none (default) or the game's placeholders\n"
         "  --dev                  run as in the development environment\n"
         "  --screenshot FILE      render --frames N frames, write FILE (PNG) and quit\n"
         "  --frames N             render N frames of 1/60 s each (then the screenshot) and quit\n"
         "  --headless [--script FILE] [--dt SECONDS] [--bench N] [...]\n"
         "                         no window: the automation protocol on standard input or FILE\n"
         "  --bench N              headless: once the script has ended, draw N frames in a window\n"
         "                         and print one line of what a frame costs: quads, covered\n"
         "                         pixels, wall and CPU milliseconds\n";
}

std::variant<Options, std::string> parseCommandLine(int argc, char** argv) {
  Options options;
  bool frameLengthGiven = false;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the following word, so that the loop does not read a flag's value as another
    // flag; false when the flag is the last word. arg still refers to the flag itself.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") options.help = true;
    else if (arg == "--headless") options.headless = true;
    else if (arg == "--dev") options.dev = true;
    else if (arg == "--size") {
      engine::Vec2 size;
      if (!value(text) || !parseSize(text, size)) return "--size needs WxH, e.g. 540x960";
      options.size = size;
    } else if (arg == "--settings") {
      if (!value(options.settingsPath) || options.settingsPath.empty()) return "--settings needs a PATH";
    } else if (arg == "--assets") {
      if (!value(options.assetRoot) || options.assetRoot.empty()) return "--assets needs a DIR";
    } else if (arg == "--scene") {
      // A scene by its name, as the protocol's load takes it: a path would start the game on a
      // file outside its assets.
      if (!value(options.scene) || !isSceneName(options.scene))
        return "--scene needs a scene NAME (letters, digits and _)";
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      if (!value(text) || !parseNumber(text, seed)) return "--seed needs a whole number";
      options.seed = seed;
    } else if (arg == "--ads") {
      if (!value(options.ads) || (options.ads != "offline" && options.ads != "house"))
        return "--ads takes offline or house";
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot) || options.screenshot.empty()) return "--screenshot needs a FILE";
    } else if (arg == "--frames") {
      if (!value(text) || !parseNumber(text, options.frames) || options.frames < 1)
        return "--frames needs a number of frames, 1 or more";
    } else if (arg == "--bench") {
      if (!value(text) || !parseNumber(text, options.benchFrames) || options.benchFrames < 1)
        return "--bench needs a number of frames, 1 or more";
    } else if (arg == "--script") {
      if (!value(options.script) || options.script.empty()) return "--script needs a FILE";
    } else if (arg == "--dt") {
      // dt starts with a default, so its value cannot tell whether the flag was given, which the
      // mode check after the loop needs to know.
      frameLengthGiven = true;
      // The range is tested as a negation so that nan, which parseDecimal accepts, is refused:
      // comparisons with it are false.
      if (!value(text) || !parseDecimal(text, options.dt) || !(options.dt > 0 && options.dt <= 1))
        return "--dt needs a frame length in seconds, above 0 and at most 1";
    } else {
      return "unknown argument \"" + arg + "\" (see --help)";
    }
  }
  // A flag of the other mode would be ignored without a word (a screenshot never written, a run
  // that still said it succeeded): it is refused, as the others are.
  if (options.headless && !options.screenshot.empty())
    return "--screenshot goes with a window, not --headless (scripts have a screenshot command)";
  if (!options.headless && frameLengthGiven) return "--dt goes with --headless";
  if (options.headless && options.frames > 0) return "--frames goes with a window, not --headless";
  // Left at 0, the window would run until closed; a screenshot alone means one frame.
  if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
  if (!options.headless && (!options.script.empty()))
    return "--script goes with --headless";
  if (!options.headless && options.benchFrames > 0) return "--bench goes with --headless";
  return options;
}

uint64_t chooseSeed(const Options& options) {
  if (options.seed) return *options.seed;
  if (options.headless) return 1;
  std::random_device entropy;
  // Each draw is widened to 64 bits first, since shifting a 32-bit value by 32 is undefined; one
  // fills the upper half, the other the lower.
  return uint64_t(entropy()) << 32 | uint64_t(entropy());
}

std::variant<Options, int> optionsOrExitStatus(int argc, char** argv) {
  auto parsed = parseCommandLine(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "tilvora: %s\n", error->c_str());
    return 2;
  }
  Options& options = std::get<Options>(parsed);
  // Help is looked at only after the whole line has parsed, so --help beside a bad argument ends
  // with status 2 and the error.
  if (options.help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  return std::move(options);
}

}  // namespace app
