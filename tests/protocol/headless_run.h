// The headless game run as an outside program runs it: its answer lines (or, for a script given
// as text, its answers read as JSON) and its exit status.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace protocol_test {

struct HeadlessRun {
  int status = -1;
  std::vector<std::string> lines;  // each answer, without its line end
};

// Runs `tilvora --headless ARGS`, its errors thrown away.
HeadlessRun runHeadless(const std::string& args);

// Starts `tilvora --headless ARGS` reading its commands from a pipe, sends it `script`, waits
// for `answers` answer lines, then kills it with SIGKILL, as the system kills an app: nothing
// of its own ending runs. Its answers; the status is the signal's.
HeadlessRun runHeadlessThenKill(const std::vector<std::string>& args, const std::string& script, size_t answers);

struct ScriptRun {
  int status = -1;
  std::vector<nlohmann::json> answers;
};

// Runs the game headless on a script given as text; extra arguments follow --headless.
ScriptRun runScript(const std::string& script, const std::string& extraArgs = "");

}  // namespace protocol_test
