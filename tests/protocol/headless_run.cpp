#include "headless_run.h"

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace protocol_test {

HeadlessRun runHeadless(const std::string& args) {
  const std::string command = std::string(TILVORA_BINARY) + " --headless " + args + " 2>/dev/null";
  HeadlessRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) run.lines.push_back(line);
  return run;
}

}  // namespace protocol_test
