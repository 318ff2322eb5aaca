// The headless game run as an outside program runs it: its answer lines and its exit status.
#pragma once

#include <string>
#include <vector>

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

}  // namespace protocol_test
