// A program the soaks start and watch: its standard input and output through pipes, its
// standard error kept in a temporary file, killed or waited for with a time limit.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace soak {

// How a program ended.
struct Ending {
  int exitCode = -1;     // when it exited by itself
  int signal = 0;        // the signal that ended it, else 0
  bool timedOut = false; // killed by us after the time limit
};

class Process {
 public:
  // Starts args[0] (a path) with the rest as its arguments; `extraEnvironment` ("NAME=value")
  // is added to this program's environment.
  explicit Process(const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnvironment = {});
  // Kills the program if it still runs, and removes its standard error's file.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Writes to the program's standard input; false once the program no longer reads it.
  bool send(const std::string& text);
  void closeInput();
  // Appends to `out` what the program writes within `seconds` (one read's worth); false once
  // its standard output has ended.
  bool receive(std::string& out, double seconds);
  void kill(int signal);
  // Waits for the end; after `seconds` the program is killed and the ending says timedOut.
  Ending wait(double seconds);
  // Everything the program wrote to standard error so far.
  std::string errorOutput() const;

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string errorFile_;
  bool timedOut_ = false;
};

struct Finished {
  Ending ending;
  std::string out;
  std::string err;
};

// Runs a program to its end with nothing on standard input; killed after `seconds`.
Finished runToEnd(const std::vector<std::string>& args, double seconds,
                  const std::vector<std::string>& extraEnvironment = {});

// The environment every program of the game runs in under the soaks: a sanitizer report ends
// it with a status of its own, and says where.
const std::vector<std::string>& sanitizerEnvironment();

// A crash, a sanitizer report or a hang, said in a few words; empty when the program ended by
// itself without any.
std::string crashOf(const Finished& run);

// Whether the address or undefined-behaviour sanitizer reported on this standard error.
bool hasSanitizerReport(const std::string& err);
// The sanitizer's summary line and the first frame of the report that names a source file of
// ours, for a report.
std::string sanitizerGist(const std::string& err);

}  // namespace soak
