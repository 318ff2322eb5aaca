// The browser backend: the page's portrait canvas (id "canvas") drawn with WebGL 2.
//
// Supports: touch (the first finger down drives the pointer, others only count), the mouse's
// left button as a single touch, the arrow keys and Escape, the browser's back (a phone's back
// gesture) as the back key, with the main menu's way out left to the browser, the tab hidden
// and shown, and the page's notice asking to turn a sideways phone upright, as the game's pause,
// the window's blur and focus as its focus, a canvas whose size on the page changes (a resized
// window, a turned phone: its drawing buffer follows at the next frame, at its size on the page
// in real pixels, and the engine hears the new screen size), textured triangles with
// straight-alpha blending and linear filtering, float stereo sound from the engine's mixer
// through the browser's OpenAL (opened inside the player's first gesture, fed once a frame),
// web links in a new tab, shares through the system's share sheet or else the clipboard,
// vibration where the browser has it, a screen reader's hidden buttons (each pressed as a tap on
// the game's button: down at one frame, up at the next) and live region, the browser's
// prefers-reduced-motion handed to the game, and a WebGL context the browser takes away and gives back
// (the game loses its focus meanwhile and the page runs none of its frames, see pictureLost();
// then the pipeline and textures are made again). The page's background takes the colour the
// game clears to.
// Does not support: screenshots (the browser takes its own), store-app links (answer false so
// the game falls back to the web page), files for the settings (they are in localStorage).
//
// Only one WebPlatform may exist at a time: the page's event handlers point at it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/fingers.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/platform/platform.h"
#include "platform/system_calendar.h"

namespace platform {

class WebPlatform final : public engine::Platform {
 public:
  // Takes the canvas, sizes its drawing buffer to its size on the page in real pixels, and
  // listens for input; throws std::runtime_error when the browser has no WebGL 2.
  WebPlatform();
  ~WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  engine::Vec2 screenSize() const override { return size_; }
  // Hands the input that arrived since the last frame to the engine, and refills the sound
  // output's queue; never ends the app (a tab is closed by the browser).
  bool pumpEvents(engine::Engine& engine) override;
  void present(const engine::DrawList& list, const engine::TextureStore& textures) override;
  // A frame not drawn leaves the canvas as it was: the browser shows the last picture drawn
  // until one is drawn into it again.
  bool showsLastPresented() const override { return pictureKept_; }
  bool saveScreenshot(const std::string&) override { return false; }
  bool startAudio(engine::Mixer& mixer) override;
  void stopAudio() override;
  engine::SystemServices services() const override;
  // The system's local time.
  engine::Calendar calendar() const override { return systemCalendar; }
  std::string preferencePath() const override { return ""; }
  // Where the automation protocol on the page (window.tilvora.command) puts its input: handed
  // to the engine at the next frame, before what the browser reported.
  engine::InputQueue& scriptedInput() { return scriptedInput_; }
  // Whether the browser has taken the WebGL context away: nothing can be drawn until it gives
  // it back.
  bool pictureLost() const { return contextLost_; }

 private:
  // What the browser reported between two frames, in the order it came.
  struct Event {
    enum Kind { PointerDown, PointerMove, PointerUp, FingerDown, FingerMove, FingerUp, KeyChange,
                Visibility, Focus } kind;
    engine::Vec2 position;  // real pixels, origin at the bottom left
    long finger = 0;
    engine::Key key = engine::Key::Escape;
    bool on = false;  // key down, page hidden, window focused
  };
  struct Uploaded {
    unsigned texture = 0;
    uint32_t version = 0;
  };

  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL onFocus(int type, const EmscriptenFocusEvent* event, void* self);
  static EM_BOOL onContextLost(int type, const void* reserved, void* self);
  static EM_BOOL onContextRestored(int type, const void* reserved, void* self);

  engine::Vec2 toPixels(long cssX, long cssY) const;
  void openAudioOutput();
  // The game's pause and focus, each told to the engine once a change: paused while the tab is
  // hidden or the phone is held sideways, focused while the window is and the picture is there.
  void tellPause(engine::Engine& engine);
  void tellFocus(engine::Engine& engine);
  // The drawing buffer sized to the canvas's size on the page, in real pixels, and the engine
  // told when that changed.
  void followCanvasSize(engine::Engine& engine);
  // A hidden button pressed becomes a tap at its game button's point: down now, up at the next
  // frame (no press starts while the pointer is already down).
  void tapForScreenReader(engine::Engine& engine);
  // The browser's prefers-reduced-motion to the game, and what the game made of it to the page.
  void followMotionChoice(engine::Engine& engine);
  unsigned upload(const engine::TextureStore& textures, uint32_t id);
  void createPipeline();
  void fillAudioBuffer(ALuint buffer);
  void refillAudio();

  engine::Vec2 size_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  unsigned program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  int screenUniform_ = -1, modeUniform_ = -1;
  std::vector<Uploaded> uploaded_;  // by texture id
  bool contextLost_ = false;        // the browser took the GPU away (a phone in the background)
  bool pictureKept_ = false;        // the canvas shows the last frame presented
  engine::Color pageBackground_{-1, -1, -1, -1};  // what the page's background was last given

  std::vector<Event> events_;
  engine::InputQueue scriptedInput_;
  engine::Fingers fingers_;
  bool paused_ = false, hidden_ = false, sideways_ = false;
  bool focused_ = true, windowFocused_ = true;
  std::optional<engine::Vec2> readerTap_;  // where a hidden button's tap is down, until its release
  bool motionReducedTold_ = false;

  engine::Mixer* mixer_ = nullptr;
  ALCdevice* audioDevice_ = nullptr;
  ALCcontext* audioContext_ = nullptr;
  ALuint audioSource_ = 0;
  std::array<ALuint, 4> audioBuffers_{};
  bool floatAudio_ = false;
  bool audioUnavailable_ = false;  // the browser gave no output: not asked again
  std::vector<float> mixed_;
  std::vector<int16_t> converted_;
};

}  // namespace platform
