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

}  // namespace protocol_test
