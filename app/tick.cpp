#include "app/tick.h"

#include <algorithm>

namespace app {

void showOn(engine::Platform& platform, engine::Engine& engine) {
  engine.setPresenter([&](const engine::DrawList& list) { platform.present(list, engine.textures()); });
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
  return tick(platform, engine, std::min(measuredLength, kLongestFrame));
}

}  // namespace app
