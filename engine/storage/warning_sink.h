// Where the settings' warnings go: one whole line at a time, its end included.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class WarningSink {
 public:
  // The game's own warnings: the standard error output, as every other message of the game.
  WarningSink() : say_([](const std::string& line) { std::fputs(line.c_str(), stderr); }) {}
  explicit WarningSink(std::function<void(const std::string& line)> say) : say_(std::move(say)) {}
  // Any output stream (a test's string stream): each line written and flushed at once. The
  // stream must outlive the sink.
  template <class Stream, class = decltype(std::declval<Stream&>().flush())>
  WarningSink(Stream& stream)  // NOLINT: a stream stands for its sink
      : say_([&stream](const std::string& line) {
          stream << line;
          stream.flush();
        }) {}

  void operator()(const std::string& line) const { say_(line); }

 private:
  std::function<void(const std::string& line)> say_;
};

}  // namespace engine
