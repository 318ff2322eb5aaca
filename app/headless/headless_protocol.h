// The headless automation protocol: the whole game without a window, at a fixed frame
// length, driven by a script of commands, answering in JSON lines. See README.md.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "app/headless/command_arguments.h"
#include "app/headless/window_opener.h"
#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "engine/platform/platform.h"
#include "engine/services/local_ads_sdk.h"

namespace app {

// Takes each answer, one JSON text without its line end.
using AnswerSink = std::function<void(const std::string& line)>;

class HeadlessSession {
 public:
  // Steps the game on `platform`, which hands the engine what the commands put in `input`
  // at the next frame; without `openScreenshotWindow` the session takes no screenshots (a
  // build with nothing to draw with).
  HeadlessSession(engine::Platform& platform, engine::InputQueue& input, engine::Engine& engine,
                  engine::LocalAdsSdk& ads, double frameLength, AnswerSink out,
                  WindowOpener openScreenshotWindow = nullptr);

  // Runs every line of the script; answers whether all commands succeeded.
  bool run(std::istream& script);
  // Runs one command line; false once `quit` was given or the game asked to end the app.
  bool execute(const std::string& line, int lineNumber);
  bool failed() const { return failed_; }

 private:
  // Each returns an error text, or nothing on success.
  std::optional<std::string> command(const std::string& verb, CommandArguments& args);
  std::optional<std::string> step(int frames);
  std::optional<std::string> pointer(const std::string& action, engine::Vec2 world);
  std::optional<std::string> click(const std::string& name);
  void dump();
  void query(const std::string& name);
  std::optional<std::string> screenshot(const std::string& file);

  engine::Platform& platform_;
  engine::InputQueue& input_;
  engine::Engine& engine_;
  engine::LocalAdsSdk& ads_;
  double frameLength_;
  AnswerSink out_;
  bool failed_ = false;
  bool quit_ = false;
  WindowOpener openScreenshotWindow_;
  // Opened on the first screenshot only, so a session that takes none needs nothing to draw with.
  std::unique_ptr<engine::Platform> screenshotWindow_;
};

}  // namespace app
