#include "headless_run.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

ScriptRun runScript(const std::string& script, const std::string& extraArgs) {
  static int counter = 0;
  auto file = std::filesystem::temp_directory_path() /
              ("tilvora-protocol-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".txt");
  std::ofstream(file) << script;
  HeadlessRun headless = runHeadless("--script " + file.string() + " " + extraArgs);
  ScriptRun run{headless.status, {}};
  for (const std::string& line : headless.lines) run.answers.push_back(nlohmann::json::parse(line));
  std::filesystem::remove(file);
  return run;
}

}  // namespace protocol_test
