/*
 * Starts a program with its three standard streams redirected, and turns the way it ended into a
 * short verdict. The constructor spawns it with pipes for input and output and a temporary file
 * for errors; runToEnd then closes the input, drains the output, waits, and reads the error file,
 * in that order. crashOf judges the collected result afterwards from its text and ending alone.
 * pid_, input_ and output_ are -1 once the thing they name is gone, and the methods test for that
 * before using them.
 */
#include "soak/process.h"

#include "soak/files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace soak {

namespace {

void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string("cannot start a program: ") + what);
}

// This program's environment with `extra` put in place of the variables of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
  // The extra variables go in first, then every inherited one whose name is not among them: an
  // extra "ASAN_OPTIONS=x" drops the inherited ASAN_OPTIONS, so the name appears once.
  std::vector<std::string> out = extra;
  for (char** entry = environ; *entry; ++entry) {
    std::string variable = *entry;
    std::string name = variable.substr(0, variable.find('='));
    bool replaced = false;
    for (const std::string& e : extra) replaced = replaced || e.substr(0, e.find('=')) == name;
    if (!replaced) out.push_back(variable);
  }
  return out;
}

// The pointers lead into the given strings, which must outlive their use and stay unchanged; the
// closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

Process::Process(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
  // A program that ends while we write to it must not end us.
  std::signal(SIGPIPE, SIG_IGN);
  // A writable array, because mkostemp replaces the X's in place with the name it made.
  char errorName[] = "/tmp/tilvora-soak-stderr-XXXXXX";
  int errorFd = ::mkostemp(errorName, O_CLOEXEC);
  if (errorFd < 0) throw std::runtime_error("cannot make a temporary file");
  errorFile_ = errorName;
  int in[2], out[2];
  // Several threads start programs at once. Without close-on-exec another child could inherit
  // these ends, and a pipe would then not report its end while that child lived. The copies made
  // by dup2 below do stay open in the child.
  check(::pipe2(in, O_CLOEXEC), "pipe");
  check(::pipe2(out, O_CLOEXEC), "pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
  std::vector<std::string> argStrings = args, envStrings = environmentWith(extraEnvironment);
  std::vector<char*> argv = pointers(argStrings), envp = pointers(envStrings);
  int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  ::close(errorFd);
  // Only our ends are kept; with the child's ends closed here, reading reports the end once the
  // child's side is gone.
  input_ = in[1];
  output_ = out[0];
  if (spawned != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + args.at(0));
  }
}

// After wait() pid_ is -1, so only a program not yet waited for is killed; the waitpid keeps it
// from staying behind as a zombie.
Process::~Process() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  closeInput();
  if (output_ >= 0) ::close(output_);
  ::unlink(errorFile_.c_str());
}

bool Process::send(const std::string& text) {
  size_t done = 0;
  // One write may take only part of the text, so the loop goes on from where it stopped.
  while (input_ >= 0 && done < text.size()) {
    ssize_t n = ::write(input_, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return input_ >= 0;
}

void Process::closeInput() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

bool Process::receive(std::string& out, double seconds) {
  if (output_ < 0) return false;
  pollfd ready{output_, POLLIN, 0};
  // True here means "not ended yet", not "something came": when the time runs out `out` is
  // unchanged and the caller may ask again. Poll takes milliseconds, so 0.5 becomes 500.
  if (::poll(&ready, 1, int(seconds * 1000)) <= 0) return true;
  char buffer[65536];
  ssize_t n = ::read(output_, buffer, sizeof buffer);
  if (n <= 0) {
    ::close(output_);
    output_ = -1;
    return false;
  }
  out.append(buffer, size_t(n));
  return true;
}

void Process::kill(int signal) {
  if (pid_ > 0) ::kill(pid_, signal);
}

Ending Process::wait(double seconds) {
  Ending ending;
  if (pid_ <= 0) return ending;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  // Looks every millisecond without blocking. Past the deadline the kill is sent once, and the
  // loop goes on until the killed program has been collected.
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline && !timedOut_) {
      timedOut_ = true;
      ::kill(pid_, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The system may give the number to another process from now on, so kill() and the destructor
  // must not use it again.
  pid_ = -1;
  ending.timedOut = timedOut_;
  // Only one of the two applies: a program ended by a signal keeps exitCode -1, one that exited
  // keeps signal 0.
  if (WIFEXITED(status)) ending.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  return ending;
}

std::string Process::errorOutput() const {
  return readFile(errorFile_);
}

Finished runToEnd(const std::vector<std::string>& args, double seconds,
                  const std::vector<std::string>& extraEnvironment) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Process process(args, extraEnvironment);
  process.closeInput();
  Finished finished;
  auto left = [&] { return std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count(); };
  // The output has to be drained before waiting, or a program that fills the pipe would block and
  // look hung.
  while (left() > 0 && process.receive(finished.out, std::min(left(), 0.5))) {
  }
  // Reading and waiting share one limit: of 300 seconds, 290 spent reading leave 10 for the end.
  finished.ending = process.wait(std::max(left(), 0.0));
  // Read after the end, so nothing is still to be written, and before `process` goes out of scope
  // and removes the file.
  finished.err = process.errorOutput();
  return finished;
}

const std::vector<std::string>& sanitizerEnvironment() {
  static const std::vector<std::string> environment = {
      "ASAN_OPTIONS=exitcode=86:abort_on_error=0:detect_leaks=1",
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86"};
  return environment;
}

std::string crashOf(const Finished& run) {
  if (hasSanitizerReport(run.err)) return "sanitizer report: " + sanitizerGist(run.err);
  // Asked before the signal, because a program killed for its time also ended by SIGKILL and would
  // otherwise be called a crash with signal 9.
  if (run.ending.timedOut) return "hang (killed after its time limit)";
  if (run.ending.signal) return "crash (signal " + std::to_string(run.ending.signal) + ")";
  return "";
}

bool hasSanitizerReport(const std::string& err) {
  for (const char* sign : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                           "UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer"})
    if (err.find(sign) != std::string::npos) return true;
  return false;
}

std::string sanitizerGist(const std::string& err) {
  std::istringstream lines(err);
  std::string line, summary, where;
  const std::string ours = std::string(TILVORA_SOURCE_DIR) + "/";
  while (std::getline(lines, line)) {
    if (line.rfind("SUMMARY: ", 0) == 0 && summary.empty()) summary = line;
    bool runtimeError = line.find("runtime error:") != std::string::npos;
    // A stack frame in our source folder but outside its tests folder, so the place named is in
    // the game and not in the soak.
    bool ourFrame = line.find(" #") != std::string::npos && line.find(ours) != std::string::npos &&
                    line.find(ours + "tests/") == std::string::npos;
    if (where.empty() && (runtimeError || ourFrame)) where = line;
  }
  return summary + (summary.empty() || where.empty() ? "" : " | ") + where;
}

}  // namespace soak
