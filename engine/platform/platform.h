// What the game needs of the machine it runs on, one implementation per kind of machine: the
// desktop window (platform/sdl), no window at all (platform/headless, for tests and tools) and
// a browser tab (platform/web). The engine and the game see only this.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/platform/calendar.h"
#include "engine/services/system_services.h"

namespace engine {

class Engine;
class Mixer;
struct DrawList;
class TextureStore;

class Platform {
 public:
  virtual ~Platform() = default;

  // The drawable size in real pixels: what the game uses as its screen size.
  virtual Vec2 screenSize() const = 0;
  // Hands the input and the system's notifications that arrived since the last call to the
  // engine; false when the player closed the app.
  virtual bool pumpEvents(Engine& engine) = 0;
  // Draws a frame's list and shows it (textures first seen or changed since are uploaded).
  virtual void present(const DrawList& list, const TextureStore& textures) = 0;
  // Whether the screen still shows the last frame presented, so that a frame drawing the same
  // picture need not be presented again: false before the first, and once the picture is lost
  // (a window uncovered or resized, a browser's drawing context given back).
  virtual bool showsLastPresented() const = 0;
  // Writes the last presented frame to a PNG file; false where the platform cannot, nothing
  // was presented yet, or writing failed.
  virtual bool saveScreenshot(const std::string& path) = 0;
  // Starts playing `mixer`, which must outlive the output (stopAudio() closes it). Without an
  // output the platform says so, once, and answers false: the game plays on silently.
  virtual bool startAudio(Mixer& mixer) = 0;
  virtual void stopAudio() = 0;
  // How links and shares are carried out here.
  virtual SystemServices services() const = 0;
  // Where the engine reads the calendar date and time (EngineConfig::calendar).
  virtual Calendar calendar() const = 0;
  // The per-user folder for the settings file, created if needed; "" where settings are not
  // kept in files (or no folder is available).
  virtual std::string preferencePath() const = 0;
};

}  // namespace engine
