#include "game/brick/rise_timer.h"

namespace game {

int FramesUntilRise(double now, float lastStep, float fallSpeed, double frameLength) {
  int frames = 0;
  // The clock advances as the engine's does, a frame's length added at a time.
  for (double time = now; static_cast<float>(time) - lastStep < fallSpeed; time += frameLength) ++frames;
  return frames;
}

float KeptRiseTimerRun(double now, float lastStep, float fallSpeed, double frameLength) {
  if (!(frameLength > 0)) return static_cast<float>(now) - lastStep;
  const int frames = FramesUntilRise(now, lastStep, fallSpeed, frameLength);
  return static_cast<float>(fallSpeed - (frames - 0.5) * frameLength);
}

}  // namespace game
