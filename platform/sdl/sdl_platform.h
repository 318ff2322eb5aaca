// The desktop backend: one portrait window drawn with the SDL renderer.
//
// Supports: the mouse's left button as a single touch, real touch screens (fingers counted, the first finger
// down drives the pointer), the arrow keys and Escape (a phone's back key: the game decides what
// it does), closing the window to quit, focus and minimise/background as the game's focus and
// pause notifications, textured triangles with
// straight-alpha blending and linear filtering, PNG screenshots of the last presented frame,
// float stereo audio from the engine's mixer, links opened in the browser and shares copied to
// the clipboard, and vibration as a game controller's rumble (sdl_rumble.h).
// Does not support: resizing the window, gamepads as controls, text entry, more than one pointer for the
// game (extra fingers only count), and store-app links (a desktop has
// no store app; openLink answers false so the game falls back to the web page).
//
// Only one SdlPlatform may exist at a time: it initialises SDL and shuts it down.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/fingers.h"
#include "engine/platform/platform.h"
#include "platform/sdl/sdl_rumble.h"

namespace platform {

using engine::DrawList;
using engine::Engine;
using engine::Mixer;
using engine::SystemServices;
using engine::TextureStore;
using engine::Vec2;

class SdlPlatform final : public engine::Platform {
 public:
  struct Options {
    int width = 540;   // window size in screen coordinates (pixels unless the display is HiDPI)
    int height = 960;
    std::string title = "Tilvora";
    // Each frame shown waits for the display's refresh: the game a player watches. Windows of
    // headless runs (screenshots, benchmark frames) draw unpaced, as fast as they can.
    bool pacedToDisplay = true;
  };

  // Opens the window and its renderer; throws std::runtime_error with SDL's reason on failure.
  explicit SdlPlatform(const Options& options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The drawable size in real pixels: what the game should use as its screen size.
  Vec2 screenSize() const override;

  // Hands the events that arrived since the last call to the engine; false when the player
  // closed the window.
  bool pumpEvents(Engine& engine) override;

  // Draws a frame's list and shows it, uploading textures first seen or changed since.
  void present(const DrawList& list, const TextureStore& textures) override;
  bool showsLastPresented() const override { return pictureKept_; }
  // Frames presented since the window opened: a frame that added none drew nothing.
  uint64_t framesPresented() const { return framesPresented_; }
  // Sleeps until an event arrives or `seconds` have passed, whichever is first; the event stays
  // for the next pumpEvents().
  void waitForEvents(double seconds);
  // The time between two refreshes of the window's display (a 60th of a second when it does
  // not say).
  double refreshInterval() const;

  // Writes the last presented frame to a PNG file (drawn again from what present() kept, so it
  // needs no read-back on ordinary frames); false if nothing was presented yet or writing failed.
  bool saveScreenshot(const std::string& path) override;

  // Starts feeding an audio device from `mixer`, which must outlive the device (stopAudio()
  // or the destructor closes it). When there is no device it says so on stderr, once, and
  // answers false: the game plays on silently.
  bool startAudio(Mixer& mixer) override;
  // Closes the audio device, if one is open.
  void stopAudio() override;
  // Closes the audio device as the game ends: when one is open, the window goes off the screen
  // first, since closing waits for the device's thread and the player should see the close
  // as instant. Without a device, nothing waits and the window stays for the destructor.
  void stopAudioOutOfSight();

  // Opens web links (http, https) in the browser, any other scheme answers false; copies a
  // share's text (not its subject) to the clipboard, with the notice "Copied to the clipboard";
  // vibrates through the rumble, which must outlive the engine given these services.
  SystemServices services() const override;
  // The system's local time.
  engine::Calendar calendar() const override;
  // SDL's per-user folder for the game.
  std::string preferencePath() const override;

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
  };
  // One run of triangles with one texture, indices relative to firstVertex.
  struct Batch {
    SDL_Texture* texture = nullptr;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    bool opaque = false;  // plain colours without a see-through vertex: drawn without blending
  };

  SDL_Texture* upload(const TextureStore& textures, uint32_t id);
  void record(const DrawList& list, const TextureStore& textures);
  void drawRecorded();
  Vec2 mouseToPixels(int x, int y) const;
  Vec2 fingerToPixels(const SDL_TouchFingerEvent& finger) const;
  void setPaused(Engine& engine, bool paused);
  SdlRumble& rumble() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_AudioDeviceID audioDevice_ = 0;
  std::vector<Uploaded> uploaded_;  // by texture id
  // The last presented frame, converted for SDL; kept so a screenshot can draw it again.
  SDL_Color clearColor_{0, 0, 0, 255};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  bool presentedOnce_ = false;
  uint64_t framesPresented_ = 0;
  bool pictureKept_ = false;  // the window still shows the last frame presented
  engine::Fingers fingers_;
  bool paused_ = false;
  mutable std::unique_ptr<SdlRumble> rumble_;  // none until the first frame is on screen
};

}  // namespace platform
