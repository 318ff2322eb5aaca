/*
 * Wires the engine's output to a platform and advances single frames.
 */
#include "app/tick.h"

namespace app {

void showOn(engine::Platform& platform, engine::Engine& engine) {
  // Captured by reference: both objects must outlive these callbacks.
  engine.setPresenter([&](const engine::DrawList& list) { platform.present(list, engine.textures()); });
  engine.setAudioOutputOpener([&] { platform.startAudio(engine.mixer()); });
}

bool tick(engine::Platform& platform, engine::Engine& engine, double frameLength) {
  if (!platform.pumpEvents(engine) || engine.quitRequested()) return false;
  engine.frame(frameLength);
  // Asked again because the frame itself can request quitting.
  return !engine.quitRequested();
}

}  // namespace app
