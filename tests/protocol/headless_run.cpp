/*
 * Launches the game binary as a child process and turns what it prints into answer lines and a
 * status. A script given as text goes to a temporary file and through a shell command that runs to
 * its end, and its lines are then parsed as JSON. The run that ends in a kill forks and execs
 * directly instead, which gives it the process id to signal and both ends of the conversation.
 */
#include "headless_run.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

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

HeadlessRun runHeadlessThenKill(const std::vector<std::string>& args, const std::string& script, size_t answers) {
  int toGame[2], fromGame[2];
  HeadlessRun run;
  if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) return run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(toGame[0], STDIN_FILENO);
    ::dup2(fromGame[1], STDOUT_FILENO);
    // The game must not hold a write end of its own input, or it could never see that input end.
    for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) ::close(fd);
    std::vector<std::string> all = {TILVORA_BINARY, "--headless"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must stay unchanged until execv.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(TILVORA_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(toGame[0]);
  ::close(fromGame[1]);
  // A script of a few answers: written whole, then its answers read (the pipes hold them).
  for (size_t written = 0; written < script.size();) {
    const ssize_t n = ::write(toGame[1], script.data() + written, script.size() - written);
    if (n <= 0) break;
    written += size_t(n);
  }
  std::string output;
  char buffer[4096];
  // A read may bring half a line or several, so line ends are counted over the whole output; if
  // the game exits early, read returns 0 and fewer answers come back.
  while (std::count(output.begin(), output.end(), '\n') < static_cast<long>(answers)) {
    const ssize_t n = ::read(fromGame[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, size_t(n));
  }
  ::kill(pid, SIGKILL);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  ::close(toGame[1]);
  ::close(fromGame[0]);
  // 9 after SIGKILL; a game that had already exited by itself gives -1.
  run.status = WIFSIGNALED(raw) ? WTERMSIG(raw) : -1;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) run.lines.push_back(line);
  return run;
}

ScriptRun runScript(const std::string& script, const std::string& extraArgs) {
  static int counter = 0;
  auto file = std::filesystem::temp_directory_path() /
              ("tilvora-protocol-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".txt");
  // The unnamed stream closes at the end of this statement, so the script is flushed before the
  // game opens it.
  std::ofstream(file) << script;
  HeadlessRun headless = runHeadless("--script " + file.string() + " " + extraArgs);
  ScriptRun run{headless.status, {}};
  for (const std::string& line : headless.lines) run.answers.push_back(nlohmann::json::parse(line));
  std::filesystem::remove(file);
  return run;
}

}  // namespace protocol_test
