// Tilvora in a browser tab: the page's canvas, the browser's sound, the settings in
// localStorage; one frame on each of the browser's animation frames. The page also gets the
// automation protocol on the running game, for the browser tests (window.tilvora.command).
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/game_engine.h"
#include "app/headless/headless_protocol.h"
#include "app/tick.h"
#include "platform/web/web_platform.h"

namespace {

constexpr double kProtocolFrame = 1.0 / 60.0;
constexpr size_t kMeasuredFrames = 60;

// The page's hooks (index.html): the first frame is on screen; the game has stopped, saying why.
EM_JS(void, tilvora_first_frame_shown, (), { Module.tilvoraFirstFrame(); });
EM_JS(void, tilvora_show_failure, (const char* message), {
  Module.tilvoraFailed(UTF8ToString(message));
});
// The page fetches the later scenes' files (the second package) after the first frame.
EM_JS(int, tilvora_rest_arrived, (), { return window.tilvora.restArrived ? 1 : 0; });
EM_JS(void, tilvora_report_frame_ms, (double milliseconds), {
  window.tilvora.frameMs = milliseconds;
});

struct WebGame {
  std::unique_ptr<platform::WebPlatform> platform;
  std::unique_ptr<engine::Engine> engine;
  engine::LocalAdsSdk* ads = nullptr;  // owned by the engine
  double lastFrameStart = 0;           // ms, 0 before the first frame
  std::array<double, kMeasuredFrames> tickMs{};
  size_t ticks = 0;
  int commandLines = 0;
  bool pictureLossTold = false;  // the game has heard that the picture is gone
};

WebGame* game = nullptr;  // lives as long as the page

void stop(const std::string& message) {
  emscripten_cancel_main_loop();
  std::fprintf(stderr, "tilvora: %s\n", message.c_str());
  tilvora_show_failure(message.c_str());
}

// The mean time spent inside tick() over the last frames, for the page's measurements.
double meanTickMs(const WebGame& g) {
  size_t count = std::min(g.ticks, kMeasuredFrames);
  double sum = 0;
  for (size_t i = 0; i < count; ++i) sum += g.tickMs[i];
  return count ? sum / double(count) : 0;
}

// While the browser has taken the picture away the game waits, unseen: the loss is told at
// once, as a loss of focus, in one frame of no length; then no frame runs until the picture is
// back, and the first frame after it has nothing to measure from.
bool waitsForPicture(WebGame& g) {
  if (!g.platform->pictureLost()) {
    g.pictureLossTold = false;
    return false;
  }
  g.lastFrameStart = 0;
  if (!std::exchange(g.pictureLossTold, true)) app::tick(*g.platform, *g.engine, 0);
  return true;
}

void frame(void* data) {
  WebGame& g = *static_cast<WebGame*>(data);
  double start = emscripten_get_now();
  bool goesOn = false;
  try {
    if (waitsForPicture(g)) return;
    // A scene asked for before its files arrived: no frame runs until they have, and the
    // first frame after has nothing to measure from.
    if (g.engine->sceneLoadPending() && !tilvora_rest_arrived()) {
      g.lastFrameStart = 0;
      return;
    }
    // The first frame has nothing to measure from: it is a protocol frame long.
    const double measured = g.lastFrameStart > 0 ? (start - g.lastFrameStart) / 1000 : kProtocolFrame;
    g.lastFrameStart = start;
    goesOn = app::tickMeasured(*g.platform, *g.engine, measured);
  } catch (const std::exception& error) {
    // A damaged asset (or anything else the frame could not get past) ends the game with its
    // message on the page, never a crash.
    stop(std::string("Tilvora cannot go on: ") + error.what());
    return;
  }
  g.tickMs[g.ticks++ % kMeasuredFrames] = emscripten_get_now() - start;
  tilvora_report_frame_ms(meanTickMs(g));
  if (g.ticks == 1) tilvora_first_frame_shown();
  // The player chose to leave; a page cannot close its own tab.
  if (!goesOn) stop("Thanks for playing. Reload the page to play again.");
}

}  // namespace

// One line of the automation protocol on the running game; its answers, one JSON text a line
// (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* tilvora_command(const char* line) {
  static std::string answers;
  answers.clear();
  if (!game) {
    answers = R"({"error":"the game did not start"})";
    return answers.c_str();
  }
  app::HeadlessSession session(*game->platform, game->platform->scriptedInput(), *game->engine, *game->ads,
                               kProtocolFrame, [](const std::string& answer) { answers += answer + '\n'; });
  session.execute(line, ++game->commandLines);
  return answers.c_str();
}

// The page is being hidden, maybe for good (index.html's pagehide): what the settings could not
// keep yet (storage full) is tried once more.
extern "C" EMSCRIPTEN_KEEPALIVE void tilvora_save_settings() {
  if (game) game->engine->settings().saveNow();
}

int main() {
  auto g = std::make_unique<WebGame>();
  try {
    g->platform = std::make_unique<platform::WebPlatform>();
  } catch (const std::exception& error) {
    stop(std::string("Tilvora cannot run here: ") + error.what() + ".");
    return 1;
  }
  const app::Options defaults;  // the desktop's first scene and a fresh seed
  engine::EngineConfig config{"/assets", g->platform->screenSize(), app::chooseSeed(defaults),
                              false};
  config.calendar = g->platform->calendar();
  // The protocol on the page (window.tilvora.command) sees sounds, links and adverts as the
  // headless game does.
  config.recordsForAutomation = true;
  config.failuresAreFatal = false;
  config.sceneFilesArrived = [first = defaults.scene](const std::string& scene) {
    return scene == first || tilvora_rest_arrived();
  };
  // The sounds come with the later scenes' files: the first frame does not wait for them, nor
  // for their decoding (the sound starts switched off).
  config.soundsAfterFirstFrame = true;
  config.soundFilesArrived = [] { return tilvora_rest_arrived() != 0; };
  auto ads = std::make_unique<engine::LocalAdsSdk>(engine::LocalAdsSdk::Mode::Offline);
  g->ads = ads.get();
  g->engine = app::makeGameEngine(config, engine::SettingsStore::open("localStorage", engine::WarningSink()),
                                  std::move(ads), g->platform->services());
  g->engine->setLogSink([](const std::string& line) { std::puts(line.c_str()); });
  app::showOn(*g->platform, *g->engine);
  try {
    g->engine->loadSceneNow(defaults.scene);
  } catch (const std::exception& error) {
    stop(std::string("Tilvora cannot go on: ") + error.what());
    return 1;
  }
  game = g.release();
  emscripten_set_main_loop_arg(frame, game, 0, false);
  return 0;
}
