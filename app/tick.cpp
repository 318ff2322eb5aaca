/*
 * Pumps the platform's events, then runs the engine's frame, unless either side wants to end.
 * Measured frames are capped before taking that path; the closing pause bypasses it. Drawing goes
 * through a presenter that skips repeated pictures.
 */
#include "app/tick.h"

#include <algorithm>
#include <memory>

#include "engine/render/shown_frame.h"

namespace app {

std::function<void(const engine::DrawList&)> presenterFor(engine::Platform& platform, engine::Engine& engine) {
  // Shared because std::function copies its callable: every copy must compare against the same
  // last picture.
  auto onScreen = std::make_shared<engine::ShownFrame>();
  return [&platform, &engine, onScreen](const engine::DrawList& list) {
    const engine::TextureStore& textures = engine.textures();
    if (platform.showsLastPresented() && onScreen->same(list, textures, engine.screenSize())) return;
    platform.present(list, textures);
    onScreen->shown(list, textures, engine.screenSize());
  };
}

void showOn(engine::Platform& platform, engine::Engine& engine) {
  engine.setPresenter(presenterFor(platform, engine));
  engine.setAudioOutputOpener([&] { platform.startAudio(engine.mixer()); });
}

bool tick(engine::Platform& platform, engine::Engine& engine, double frameLength) {
  if (!platform.pumpEvents(engine) || engine.quitRequested()) return false;
  engine.frame(frameLength);
  return !engine.quitRequested();
}

void pauseBeforeClosing(engine::Engine& engine) {
  engine.notifyPause(true);
  engine.frame(0);
}

bool tickMeasured(engine::Platform& platform, engine::Engine& engine, double measuredLength) {
  // A stall of 2.5 s becomes a frame of 0.1 s.
  return tick(platform, engine, std::min(measuredLength, kLongestFrame));
}

}  // namespace app
