// The clocks. Each frame, real time advances by the frame's length; game time and the frame
// time advance by the frame's length times the time scale (0 stands game time still).
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  double time = 0;                  // game time since app start, seconds
  double deltaTime = 0;             // game time of this frame
  float timeScale = 1;              // set by the game; 0 pauses game time
  double realtimeSinceStartup = 0;  // real time since app start, never scaled
  double unscaledDeltaTime = 0;     // real length of this frame
  double sceneLoadTime = 0;         // game time at which the current scene was loaded
  uint64_t frameCount = 0;          // frames run since app start

  double timeSinceSceneLoad() const { return time - sceneLoadTime; }

  void advance(double frameLength) {
    ++frameCount;
    unscaledDeltaTime = frameLength;
    realtimeSinceStartup += frameLength;
    deltaTime = frameLength * static_cast<double>(timeScale);
    time += deltaTime;
  }
};

}  // namespace engine
