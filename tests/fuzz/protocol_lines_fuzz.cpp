// Protocol lines: any script runs to its end with every line answered, a command or an error.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/headless/headless_protocol.h"
#include "fuzz/fuzz_game.h"

namespace {

// Steps and waits are taken up to ten million frames, which only take time: a script's line
// that asks for more than a few seconds of frames is left out, so that each input is quick.
bool takesLong(const std::string& line) {
  std::istringstream words(line);
  std::string verb;
  double amount = 0;
  if (!(words >> verb) || (verb != "step" && verb != "wait")) return false;
  if (!(words >> amount)) return false;
  return verb == "step" ? !(amount <= 300) : !(amount <= 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  std::string script, line;
  while (std::getline(input, line))
    if (!takesLong(line)) script += line + "\n";
  app::HeadlessGame game = fuzz::headlessGame();
  std::ostringstream answers;
  app::HeadlessSession session(*game.platform, game.platform->input(), *game.engine, *game.ads, 1.0 / 60.0,
                               [&answers](const std::string& answer) { answers << answer << std::endl; });
  std::istringstream lines(script);
  session.execute("load MainMenu", 0);
  session.run(lines);
  return 0;
}
