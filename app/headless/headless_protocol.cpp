#include "app/headless/headless_protocol.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/scene_name.h"
#include "app/tick.h"
#include "engine/input/hit_area.h"
#include "engine/render/text_label.h"
#include "engine/storage/utf8.h"
#include "game/automation/game_state.h"
#include "game/daily/daily_date.h"
#include "platform/headless/simulated_calendar.h"

namespace app {

using nlohmann::json;

namespace {

std::optional<engine::Key> keyNamed(const std::string& name) {
  if (name == "left") return engine::Key::Left;
  if (name == "right") return engine::Key::Right;
  if (name == "up") return engine::Key::Up;
  if (name == "down") return engine::Key::Down;
  if (name == "escape") return engine::Key::Escape;
  if (name == "enter") return engine::Key::Enter;
  if (name == "space") return engine::Key::Space;
  if (name == "tab") return engine::Key::Tab;
  if (name == "shift") return engine::Key::Shift;
  if (name == "1") return engine::Key::Digit1;
  if (name == "2") return engine::Key::Digit2;
  if (name == "3") return engine::Key::Digit3;
  return std::nullopt;
}

// Reads exactly the arguments asked for; false when one is missing or malformed or more follow.
template <class... T>
bool readArgs(CommandArguments& args, T&... out) {
  if constexpr (sizeof...(T) > 0) {
    (args.read(out) && ...);
    if (args.failed()) return false;
  }
  std::string extra;
  return !args.read(extra);
}

// One answer line. Text that is not UTF-8 (a name or message from a damaged file, a byte typed
// into a command) is replaced, so every answer stays valid JSON.
// Printed once the settings' writer has tried every write made so far: a write the session has
// answered after is in the settings file, as when writes were committed at once, so a driver
// that kills the game after an answer finds every earlier write kept.
void answerLine(const AnswerSink& out, engine::Engine& engine, const json& answer) {
  engine.settings().waitForWriter();
  out(answer.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Frames a single step may run: far more than any script needs, few enough to end in minutes.
constexpr long long kMostFramesPerStep = 10'000'000;

// The longest command line taken: far past any script's, short enough that a runaway line (a
// binary file given as the script) cannot fill memory.
constexpr size_t kLongestLine = size_t(1) << 20;

// The next line of the script, without its end (a CR before the LF too, for scripts written on
// Windows); false at the end of the input. Of a line longer than kLongestLine only that much is
// kept, and `tooLong` says so.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf& bytes = *in.rdbuf();
  for (int c = bytes.sbumpc(); c != '\n'; c = bytes.sbumpc()) {
    if (c == std::char_traits<char>::eof()) {
      if (line.empty() && !tooLong) return false;
      break;
    }
    if (line.size() < kLongestLine) line.push_back(char(c));
    else tooLong = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

json settingsJson(engine::SettingsStore& settings) {
  json out = json::object();
  for (const auto& entry : settings.entries()) {
    if (auto* number = std::get_if<int64_t>(&entry.value)) out[entry.key] = *number;
    else out[entry.key] = std::get<std::string>(entry.value);
  }
  return out;
}

json labelsJson(engine::World& world) {
  json out = json::object();
  for (engine::Component* c : world.componentsInCreationOrder())
    if (auto* label = dynamic_cast<engine::TextLabel*>(c);
        label && label->enabled() && label->gameObject().activeInHierarchy() &&
        !out.contains(label->gameObject().name()))
      out[label->gameObject().name()] = label->text;
  return out;
}

}  // namespace

HeadlessSession::HeadlessSession(engine::Platform& platform, engine::InputQueue& input,
                                 engine::Engine& engine, engine::LocalAdsSdk& ads, double frameLength,
                                 AnswerSink out, WindowOpener openScreenshotWindow)
    : platform_(platform),
      input_(input),
      engine_(engine),
      ads_(ads),
      frameLength_(frameLength),
      out_(std::move(out)),
      openScreenshotWindow_(std::move(openScreenshotWindow)) {}

bool HeadlessSession::run(std::istream& script) {
  std::string line;
  bool tooLong = false;
  for (int number = 1; readLine(script, line, tooLong); ++number) {
    if (tooLong) {
      failed_ = true;
      answerLine(out_, engine_, json{{"error", "a line longer than " + std::to_string(kLongestLine >> 20) + " MiB, skipped"},
                            {"line", number}});
    } else if (!execute(line, number)) {
      break;
    }
  }
  return !failed_;
}

bool HeadlessSession::execute(const std::string& line, int lineNumber) {
  std::string text = line.substr(0, line.find('#'));
  CommandArguments args(text);
  std::string verb;
  if (!args.read(verb)) return true;
  std::optional<std::string> error;
  try {
    error = command(verb, args);
  } catch (const std::exception& e) {
    // A damaged asset, or a failure past the frame's own handling: the command fails, the
    // session goes on.
    error = e.what();
  }
  if (error) {
    failed_ = true;
    answerLine(out_, engine_, json{{"error", *error}, {"line", lineNumber}});
  }
  // The game's own quit (the player's answer to its question) ends the session as `quit` does.
  return !quit_ && !engine_.quitRequested();
}

std::optional<std::string> HeadlessSession::command(const std::string& verb,
                                                    CommandArguments& args) {
  const std::string usageError = "wrong arguments for \"" + verb + "\"";
  if (verb == "step") {
    long long frames = 1;
    std::string extra;
    if (args.read(frames)) {
      if (args.read(extra)) return usageError;
    } else if (!args.ended()) {
      return usageError;
    }
    if (frames < 0 || frames > kMostFramesPerStep)
      return "step takes 0 to " + std::to_string(kMostFramesPerStep) + " frames";
    return step(static_cast<int>(frames));
  }
  if (verb == "wait") {
    double seconds = 0;
    if (!readArgs(args, seconds) || seconds < 0 || !std::isfinite(seconds)) return usageError;
    if (seconds > double(kMostFramesPerStep) * frameLength_)
      return "wait takes at most " + std::to_string(kMostFramesPerStep) + " frames of time";
    // Every frame runs, as `step` runs them, whatever one of them reports.
    std::optional<std::string> error;
    double until = engine_.time().realtimeSinceStartup + seconds;
    while (engine_.time().realtimeSinceStartup + 1e-9 < until && !engine_.quitRequested())
      if (auto frameError = step(1); frameError && !error) error = frameError;
    return error;
  }
  if (verb == "pointer") {
    std::string action;
    engine::Vec2 world;
    if (!readArgs(args, action, world.x, world.y)) return usageError;
    return pointer(action, world);
  }
  if (verb == "touches") {
    int count = 0;
    if (!readArgs(args, count) || count < 0) return usageError;
    input_.setTouches(count);
    return std::nullopt;
  }
  if (verb == "key") {
    std::string action, name;
    if (!readArgs(args, action, name) || (action != "down" && action != "up")) return usageError;
    auto key = keyNamed(name);
    if (!key) return "unknown key \"" + name + "\" (left, right, up, down or escape)";
    input_.keyEvent(*key, action == "down");
    return std::nullopt;
  }
  if (verb == "click") {
    std::string name;
    if (!readArgs(args, name)) return usageError;
    return click(name);
  }
  if (verb == "app") {
    std::string event;
    if (!readArgs(args, event)) return usageError;
    if (event == "pause") input_.notifyPause(true);
    else if (event == "resume") input_.notifyPause(false);
    else if (event == "focus-lost") input_.notifyFocus(false);
    else if (event == "focus-gained") input_.notifyFocus(true);
    else return "unknown app event \"" + event + "\"";
    return std::nullopt;
  }
  if (verb == "draws") {
    std::vector<int> values;
    std::string token;
    while (args.read(token)) {
      int value = 0;
      try {
        size_t used = 0;
        value = std::stoi(token, &used);
        if (used != token.size()) return usageError;
      } catch (const std::exception&) {
        return usageError;
      }
      values.push_back(value);
    }
    if (values.empty()) return usageError;
    for (int value : values) engine_.random().queue(value);
    return std::nullopt;
  }
  if (verb == "flag") {
    std::string name, value;
    if (!readArgs(args, name, value) || (value != "true" && value != "false")) return usageError;
    if (!game::automation::setFlag(engine_, name, value == "true")) return "unknown flag \"" + name + "\"";
    return std::nullopt;
  }
  // The store keeps only UTF-8 text, and would not read back a key or text that is not.
  if (verb == "setting") {
    std::string key;
    long long value = 0;
    if (!readArgs(args, key, value) || value < INT32_MIN || value > INT32_MAX) return usageError;
    if (!engine::isValidUtf8(key)) return "the setting's key is not valid UTF-8";
    engine_.settings().setInt(key, static_cast<int>(value));
    return std::nullopt;
  }
  if (verb == "setting-string") {
    std::string key;
    if (!args.read(key)) return usageError;
    const std::string text = args.restOfLine();
    if (!engine::isValidUtf8(key)) return "the setting's key is not valid UTF-8";
    if (!engine::isValidUtf8(text)) return "the setting's text is not valid UTF-8";
    engine_.settings().setString(key, text);
    return std::nullopt;
  }
  if (verb == "load") {
    std::string scene;
    if (!readArgs(args, scene)) return usageError;
    if (!isSceneName(scene)) return "\"" + scene + "\" is not a scene name (letters, digits and _)";
    engine_.loadSceneNow(scene);
    return std::nullopt;
  }
  if (verb == "date") {
    std::string text;
    if (!readArgs(args, text)) return usageError;
    const std::optional<game::DailyDate> date = game::DateFromText(text);
    if (!date) return "\"" + text + "\" is not a date (YYYY-MM-DD, from 1970)";
    engine_.setCalendar(platform::simulatedCalendarFrom(game::DateStartSeconds(*date),
                                                        engine_.time().realtimeSinceStartup));
    return std::nullopt;
  }
  if (verb == "screen") {
    int w = 0, h = 0;
    if (!readArgs(args, w, h) || w < 16 || h < 16) return usageError;
    engine_.setScreenSizeFromNextScene({float(w), float(h)});
    return std::nullopt;
  }
  if (verb == "ads") {
    std::string mode;
    if (!readArgs(args, mode)) return usageError;
    if (mode == "offline") ads_.setMode(engine::LocalAdsSdk::Mode::Offline);
    else if (mode == "fill") ads_.setMode(engine::LocalAdsSdk::Mode::Fill);
    else if (mode == "fail") ads_.setMode(engine::LocalAdsSdk::Mode::Fail);
    else if (mode == "close") {
      if (!ads_.closeShowing()) return "no full-screen advert is showing";
    } else
      return "unknown ads mode \"" + mode + "\" (offline, fill, fail or close)";
    return std::nullopt;
  }
  if (verb == "dump") {
    if (!readArgs(args)) return usageError;
    dump();
    return std::nullopt;
  }
  if (verb == "query") {
    // The rest of the line is the name, so names with spaces ("Main Camera") work.
    std::string name = args.restOfLine();
    name.erase(name.find_last_not_of(" \t\r") + 1);
    if (name.empty()) return usageError;
    query(name);
    return std::nullopt;
  }
  if (verb == "screenshot") {
    std::string file = args.restOfLine();
    if (file.empty()) return usageError;
    return screenshot(file);
  }
  if (verb == "quit") {
    quit_ = true;
    return std::nullopt;
  }
  return "unknown command \"" + verb + "\"";
}

std::optional<std::string> HeadlessSession::step(int frames) {
  std::optional<std::string> error;
  // The app ends with the frame in which the game asked to quit, as the desktop loop does.
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
    tick(platform_, engine_, frameLength_);
    if (auto drawError = engine_.random().takeError(); drawError && !error) error = drawError;
  }
  return error;
}

std::optional<std::string> HeadlessSession::pointer(const std::string& action, engine::Vec2 world) {
  engine::Camera* camera = engine_.mainCamera();
  if (!camera) return "the scene has no camera";
  if (action != "down" && action != "move" && action != "up")
    return "pointer takes down, move or up";
  // The point on the screen is taken now, under the camera the command saw.
  input_.movePointer(camera->worldToScreen(world));
  if (action == "down") input_.pressButton();
  else if (action == "up") input_.releaseButton();
  return std::nullopt;
}

std::optional<std::string> HeadlessSession::click(const std::string& name) {
  engine::GameObject* object = engine_.world().find(name);
  if (!object) return "no active object named \"" + name + "\"";
  auto* area = object->getComponent<engine::HitArea>();
  if (!area) return "\"" + name + "\" has no hit area";
  engine::Vec2 centre = object->transformPoint(area->offset);
  if (auto error = pointer("down", centre)) return error;
  // The release and its frame come whatever the first frame reported: the pointer is never left
  // down (where the frame took the camera away, it goes up where it went down).
  std::optional<std::string> error = step(1);
  if (auto releaseError = pointer("up", centre)) {
    input_.releaseButton();
    if (!error) error = releaseError;
  }
  if (auto frameError = step(1); !error) error = frameError;
  return error;
}

void HeadlessSession::dump() {
  engine::Time& time = engine_.time();
  json sounds = json::array();
  for (const auto& played : engine_.takePlayedSounds()) sounds.push_back(played.clip);
  json shares = json::array();
  for (const auto& share : engine_.system().takeShares())
    shares.push_back({{"subject", share.subject}, {"text", share.text}, {"chooser", share.chooserTitle}});
  json requests = json::array();
  for (const auto& request : ads_.takeRequests())
    requests.push_back({{"unit", request.adUnit}, {"extras", request.extras}});
  // Vibrations and the screen reader's lines are for the game's own tests, not part of the
  // answer: a dump lets them go.
  engine_.system().takeVibrations();
  engine_.system().takeAnnouncements();
  json state = {
      {"frame", time.frameCount},
      {"time", time.time},
      {"realtime", time.realtimeSinceStartup},
      {"timeScale", time.timeScale},
      {"scene", engine_.sceneName()},
      {"flags", game::automation::flags(engine_).toJson()},
      {"settings", settingsJson(engine_.settings())},
      {"labels", labelsJson(engine_.world())},
      {"sounds", sounds},
      {"log", engine_.takeLogLines()},
      {"links", engine_.system().takeLinks()},
      {"shares", shares},
      {"intents", engine_.system().takeIntentCalls()},
      {"ads", {{"calls", game::automation::takeAdControllerCalls(engine_).toJson()}, {"requests", requests}}},
      {"board", game::automation::board(engine_).toJson()},
      {"block", game::automation::block(engine_).toJson()},
      {"brick", game::automation::brick(engine_).toJson()},
      {"saved", game::automation::saved(engine_).toJson()},
      {"stats", game::automation::statistics(engine_).toJson()},
      {"daily", game::automation::daily(engine_).toJson()},
  };
  answerLine(out_, engine_, state);
}

std::optional<std::string> HeadlessSession::screenshot(const std::string& file) {
  if (!openScreenshotWindow_) return std::string("this build takes no screenshots");
  if (!screenshotWindow_) {
    try {
      screenshotWindow_ = openScreenshotWindow_(engine_.screenSize());
    } catch (const std::exception& error) {
      return std::string("no window to draw the screenshot in (") + error.what() + ")";
    }
  }
  // A running game draws still sprites from their pictures' copies at the drawn size, made the
  // second frame a size is drawn: the screenshot shows such a frame, built twice.
  engine_.drawList();
  screenshotWindow_->present(engine_.drawList(), engine_.textures());
  if (!screenshotWindow_->saveScreenshot(file)) return "cannot write the screenshot " + file;
  return std::nullopt;
}

void HeadlessSession::query(const std::string& name) {
  engine::GameObject* object = engine_.world().find(name, true);
  // An object not found has the same fields, null.
  json answer = {{"query", name},     {"found", object != nullptr}, {"active", nullptr},
                 {"x", nullptr},      {"y", nullptr},               {"z", nullptr},
                 {"rotation", nullptr}, {"scaleX", nullptr},        {"scaleY", nullptr},
                 {"children", nullptr}};
  if (object) {
    engine::Vec3 position = object->position();
    engine::Vec2 scale = object->lossyScale();
    answer.update({{"active", object->activeInHierarchy()},
                   {"x", position.x},
                   {"y", position.y},
                   {"z", position.z},
                   {"rotation", object->rotation()},
                   {"scaleX", scale.x},
                   {"scaleY", scale.y},
                   {"children", object->childCount()}});
    if (auto* camera = object->getComponent<engine::Camera>()) answer["cameraSize"] = camera->orthographicSize;
  }
  answerLine(out_, engine_, answer);
}

}  // namespace app
