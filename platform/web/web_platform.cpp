#include "platform/web/web_platform.h"

#include <GLES3/gl3.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace {

using namespace engine;

constexpr const char* kCanvas = "#canvas";
constexpr int kAudioBufferFrames = 1024;  // about 23 ms at 44.1 kHz; four queued: ~93 ms
constexpr ALenum kStereoFloat32 = 0x10011;  // AL_EXT_float32's format

// The canvas's top-left corner in the page's client coordinates (CSS pixels).
EM_JS(void, tilvora_canvas_origin, (double* left, double* top), {
  var rect = document.getElementById('canvas').getBoundingClientRect();
  HEAPF64[left >> 3] = rect.left;
  HEAPF64[top >> 3] = rect.top;
});

// Whether the page asks the player to turn a sideways phone upright (its notice shows).
EM_JS(int, tilvora_turned_sideways, (), {
  var notice = document.getElementById('turn');
  return notice && !notice.hidden ? 1 : 0;
});

// The page around the canvas (the bars beside a 9:16 box, the safe areas' strips) in the colour
// the game clears to.
EM_JS(void, tilvora_set_page_background, (int red, int green, int blue), {
  document.body.style.background = 'rgb(' + red + ',' + green + ',' + blue + ')';
});

// Browsers let sound start only from the player's own gesture, and count a finished touch,
// a click or a key as one (not the start of a touch). The output opens inside the first of them
// (WebPlatform::openAudioOutput); a sound output that the system suspends later (a call, the
// app in the background) is resumed on the next, for as long as the page runs.
EM_JS(void, tilvora_resume_audio_on_gestures, (), {
  var resume = function() {
    if (typeof AL === 'undefined') return;
    for (var id in AL.contexts) {
      var audio = AL.contexts[id].audioCtx;
      if (audio.state !== 'running' && audio.state !== 'closed') audio.resume();
    }
  };
  ['touchend', 'click', 'keydown'].forEach(function(type) {
    document.addEventListener(type, resume, true);
  });
});

// The browser's back (a phone's back gesture, the back button) is the game's back key. An entry
// of the page's own stands on top of its history, so that a back lands on the page instead of
// leaving it; once the game has had that back, the entry goes on top again, unless the game
// handed the back to the browser (the main menu), which then goes back past the page.
// Browsers honour such an entry only when the player has touched the page since it was added,
// so a missing one is put back at each gesture too.
EM_JS(void, tilvora_listen_for_back, (), {
  var guarded = function() { return history.state !== null && history.state.tilvoraBack === true; };
  var guard = function() { if (!guarded()) history.pushState({tilvoraBack: true}, ""); };
  Module.tilvoraBack = {
    arrived: 0,        // backs since the last frame
    delivered: false,  // the game has one this frame
    leaves: false,     // and handed it to the browser
    settle: function() {
      if (!this.delivered) return;
      this.delivered = false;
      if (this.leaves) history.back();
      else guard();
      this.leaves = false;
    },
  };
  ['touchend', 'click', 'keydown'].forEach(function(type) {
    document.addEventListener(type, guard, true);
  });
  window.addEventListener('popstate', function() {
    if (!guarded()) Module.tilvoraBack.arrived++;
  });
});

// The backs that arrived since the last frame (the one before is settled first).
EM_JS(int, tilvora_take_backs, (), {
  var back = Module.tilvoraBack;
  back.settle();
  var arrived = back.arrived;
  back.arrived = 0;
  back.delivered = arrived > 0;
  return arrived;
});

// The game hands the back to the browser: only a back that came from the browser leaves the
// page (Escape on a keyboard does not).
EM_JS(void, tilvora_leave_by_back, (), {
  if (Module.tilvoraBack.delivered) Module.tilvoraBack.leaves = true;
});

// A web page in a new tab; false for any other scheme or when the browser blocked it.
EM_JS(int, tilvora_open_link, (const char* link), {
  var url = UTF8ToString(link);
  if (!url.startsWith("http://") && !url.startsWith("https://")) return 0;
  var opened = window.open(url, '_blank');
  if (!opened) return 0;
  opened.opener = null;
  return 1;
});

// 1: handed to the system's share sheet; 2: copied to the clipboard; 0: neither exists here.
EM_JS(int, tilvora_share, (const char* subject, const char* text), {
  var title = UTF8ToString(subject);
  var body = UTF8ToString(text);
  if (navigator.share) {
    navigator.share({title: title, text: body}).catch(function() {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(body).catch(function() {});
    return 2;
  }
  return 0;
});

// A screen reader's view of the game, which is drawn on the canvas: the screen's buttons as
// HTML buttons hidden from sight only (shell.html's #reader), each pressed as a tap on the
// game's button at the next frame, and a polite live region for what the game says.
EM_JS(void, tilvora_show_buttons, (const char* names), {
  var list = document.getElementById('reader-buttons');
  if (!list) return;
  if (!Module.tilvoraReader) Module.tilvoraReader = {presses: []};
  var reader = Module.tilvoraReader;
  list.replaceChildren();
  var text = UTF8ToString(names);
  (text ? text.split(String.fromCharCode(10)) : []).forEach(function(name, index) {
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    button.addEventListener('click', function() { reader.presses.push(index); });
    list.appendChild(button);
  });
});

// The index of the next hidden button pressed, or -1.
EM_JS(int, tilvora_take_reader_press, (), {
  var reader = Module.tilvoraReader;
  return reader && reader.presses.length ? reader.presses.shift() : -1;
});

// A line for the live region; the same line twice is said twice.
EM_JS(void, tilvora_announce, (const char* line), {
  var news = document.getElementById('reader-news');
  if (!news) return;
  news.textContent = '';
  var text = UTF8ToString(line);
  setTimeout(function() { news.textContent = text; }, 50);
});

// Whether the browser asks for less motion (the system's setting, or an emulated one); the
// page also shows what the game made of it, for its tests.
EM_JS(int, tilvora_prefers_reduced_motion, (), {
  if (!Module.tilvoraMotionQuery) Module.tilvoraMotionQuery = window.matchMedia('(prefers-reduced-motion: reduce)');
  return Module.tilvoraMotionQuery.matches ? 1 : 0;
});
EM_JS(void, tilvora_report_motion_reduced, (int reduced), {
  if (window.tilvora) window.tilvora.motionReduced = reduced !== 0;
});

// A phone's browser vibrates; one without the call (a desktop's, Safari) or that refuses it
// (before the player's first tap) simply does not.
EM_JS(void, tilvora_vibrate, (int milliseconds), {
  if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return;
  try {
    navigator.vibrate(milliseconds);
  } catch (e) {
  }
});

std::optional<Key> gameKey(const char* key) {
  std::string name(key);
  if (name == "ArrowLeft") return Key::Left;
  if (name == "ArrowRight") return Key::Right;
  if (name == "ArrowUp") return Key::Up;
  if (name == "ArrowDown") return Key::Down;
  if (name == "Escape") return Key::Escape;
  if (name == "Enter") return Key::Enter;
  if (name == " ") return Key::Space;
  if (name == "Tab") return Key::Tab;
  if (name == "Shift") return Key::Shift;
  if (name == "1") return Key::Digit1;
  if (name == "2") return Key::Digit2;
  if (name == "3") return Key::Digit3;
  return std::nullopt;
}

const char* kVertexShader = R"(#version 300 es
in vec2 position;
in vec2 uv;
in vec4 color;
uniform vec2 screen;
out vec2 texel;
out vec4 tint;
void main() {
  texel = uv;
  tint = color;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// mode 0: the vertex colour alone; 1: a straight-alpha RGBA picture; 2: coverage (white with
// the one channel as its alpha).
const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform int mode;
in vec2 texel;
in vec4 tint;
out vec4 colour;
void main() {
  vec4 sampled = vec4(1.0);
  if (mode == 1) sampled = texture(picture, texel);
  else if (mode == 2) sampled = vec4(1.0, 1.0, 1.0, texture(picture, texel).r);
  colour = sampled * tint;
}
)";

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("WebGL shader: ") + log);
  }
  return shader;
}

// The canvas's size on the page in real pixels: its CSS size (whole CSS pixels, as the page
// sets it) times the device's pixels a CSS pixel.
Vec2 canvasPixels() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  double ratio = emscripten_get_device_pixel_ratio();
  return {float(std::max(1L, std::lround(cssWidth * ratio))), float(std::max(1L, std::lround(cssHeight * ratio)))};
}

}  // namespace

namespace platform {

WebPlatform::WebPlatform() {
  size_ = canvasPixels();
  emscripten_set_canvas_element_size(kCanvas, int(size_.x), int(size_.y));
  sideways_ = tilvora_turned_sideways() != 0;

  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;  // the page behind never shows through
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // the desktop draws without multisampling too
  context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context_ <= 0) throw std::runtime_error("this browser has no WebGL 2");
  emscripten_webgl_make_context_current(context_);
  createPipeline();

  emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onMouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onFocus);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, onContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, onContextRestored);
  tilvora_resume_audio_on_gestures();
  tilvora_listen_for_back();
}

WebPlatform::~WebPlatform() {
  stopAudio();
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(context_);
}

// ---- events ---------------------------------------------------------------------------------

// Client coordinates name a CSS pixel of the page; the game gets that pixel's centre in the
// canvas's real pixels, measured up from the bottom.
Vec2 WebPlatform::toPixels(long cssX, long cssY) const {
  double left = 0, top = 0, cssWidth = 1, cssHeight = 1;
  tilvora_canvas_origin(&left, &top);
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  double scaleX = size_.x / std::max(cssWidth, 1.0);
  double scaleY = size_.y / std::max(cssHeight, 1.0);
  return {float((double(cssX) - left + 0.5) * scaleX),
          float(size_.y - (double(cssY) - top + 0.5) * scaleY)};
}

EM_BOOL WebPlatform::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  Vec2 position = platform.toPixels(event->clientX, event->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    platform.events_.push_back({Event::PointerMove, position});
    return EM_FALSE;
  }
  if (event->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) platform.openAudioOutput();
  // A press counts on the canvas only; its release counts wherever the mouse is by then.
  bool onCanvas = position.x >= 0 && position.y >= 0 && position.x <= platform.size_.x &&
                  position.y <= platform.size_.y;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !onCanvas) return EM_FALSE;
  platform.events_.push_back(
      {type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Event::PointerDown : Event::PointerUp, position});
  return EM_FALSE;
}

// Answering true keeps the browser from scrolling, zooming or making mouse events of touches.
EM_BOOL WebPlatform::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  Event::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Event::FingerDown
                     : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Event::FingerMove
                                                          : Event::FingerUp;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) platform.openAudioOutput();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    Event change{kind, platform.toPixels(touch.clientX, touch.clientY)};
    change.finger = touch.identifier;
    platform.events_.push_back(change);
  }
  return EM_TRUE;
}

// Only the game's keys are kept from the page: the arrows and Space would scroll it, Tab would
// take the focus out of the canvas.
EM_BOOL WebPlatform::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) static_cast<WebPlatform*>(self)->openAudioOutput();
  std::optional<Key> key = gameKey(event->key);
  if (!key) return EM_FALSE;
  if (!event->repeat) {
    Event change{};
    change.kind = Event::KeyChange;
    change.key = *key;
    change.on = type == EMSCRIPTEN_EVENT_KEYDOWN;
    static_cast<WebPlatform*>(self)->events_.push_back(change);
  }
  return EM_TRUE;
}

EM_BOOL WebPlatform::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  Event change{};
  change.kind = Event::Visibility;
  change.on = event->hidden;
  static_cast<WebPlatform*>(self)->events_.push_back(change);
  return EM_FALSE;
}

EM_BOOL WebPlatform::onFocus(int type, const EmscriptenFocusEvent*, void* self) {
  Event change{};
  change.kind = Event::Focus;
  change.on = type == EMSCRIPTEN_EVENT_FOCUS;
  static_cast<WebPlatform*>(self)->events_.push_back(change);
  return EM_FALSE;
}

bool WebPlatform::pumpEvents(Engine& engine) {
  // The protocol's input first, then the browser's, each in the order it came: a command given
  // between two frames is in effect before any of the browser's events of that wait.
  scriptedInput_.deliverTo(engine);
  RawInput& input = engine.rawInput();
  for (int backs = tilvora_take_backs(); backs > 0; --backs) {
    input.keyEvent(Key::Escape, true);
    input.keyEvent(Key::Escape, false);
  }
  for (const Event& event : events_) {
    switch (event.kind) {
      case Event::PointerDown:
        input.pointerScreen = event.position;
        input.press();
        input.touchCount = 1;
        break;
      case Event::PointerUp:
        if (!input.buttonHeld || fingers_.drivePointer()) break;  // a press the canvas never had
        input.pointerScreen = event.position;
        input.release();
        input.touchCount = 0;
        break;
      case Event::PointerMove:
        if (!fingers_.drivePointer()) input.pointerScreen = event.position;
        break;
      case Event::FingerDown: fingers_.down(input, event.finger, event.position); break;
      case Event::FingerMove: fingers_.move(input, event.finger, event.position); break;
      case Event::FingerUp: fingers_.up(input, event.finger, event.position); break;
      case Event::KeyChange: input.keyEvent(event.key, event.on); break;
      case Event::Visibility:
        hidden_ = event.on;
        tellPause(engine);
        break;
      case Event::Focus:
        windowFocused_ = event.on;
        tellFocus(engine);
        break;
    }
  }
  events_.clear();
  tapForScreenReader(engine);
  followMotionChoice(engine);
  sideways_ = tilvora_turned_sideways() != 0;
  tellPause(engine);
  tellFocus(engine);
  followCanvasSize(engine);
  refillAudio();
  return true;
}

void WebPlatform::tapForScreenReader(Engine& engine) {
  RawInput& input = engine.rawInput();
  if (readerTap_) {
    input.pointerScreen = *readerTap_;
    input.release();
    input.touchCount = 0;
    readerTap_.reset();
    return;
  }
  const int pressed = tilvora_take_reader_press();
  const std::vector<ScreenButton>& buttons = engine.system().screenButtons();
  if (pressed < 0 || size_t(pressed) >= buttons.size() || input.buttonHeld) return;
  readerTap_ = buttons[size_t(pressed)].screen;
  input.pointerScreen = *readerTap_;
  input.press();
  input.touchCount = 1;
}

void WebPlatform::followMotionChoice(Engine& engine) {
  engine.system().setPrefersReducedMotion(tilvora_prefers_reduced_motion() != 0);
  if (engine.motionReduced() == motionReducedTold_) return;
  motionReducedTold_ = engine.motionReduced();
  tilvora_report_motion_reduced(motionReducedTold_ ? 1 : 0);
}

void WebPlatform::tellPause(Engine& engine) {
  const bool paused = hidden_ || sideways_;
  if (paused == paused_) return;
  paused_ = paused;
  engine.notifyPause(paused);
}

void WebPlatform::tellFocus(Engine& engine) {
  const bool focused = windowFocused_ && !contextLost_;
  if (focused == focused_) return;
  focused_ = focused;
  // The engine lets go of everything held; the fingers down are forgotten with it.
  if (!focused) fingers_.forget();
  engine.notifyFocus(focused);
}

void WebPlatform::followCanvasSize(Engine& engine) {
  const Vec2 size = canvasPixels();
  if (size == size_) return;
  size_ = size;
  emscripten_set_canvas_element_size(kCanvas, int(size_.x), int(size_.y));
  pictureKept_ = false;  // a canvas sized anew is blank
  engine.notifyScreenSize(size_);
}

// ---- drawing --------------------------------------------------------------------------------

// Answering true asks the browser to give the context back when it can.
EM_BOOL WebPlatform::onContextLost(int, const void*, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  platform.contextLost_ = true;
  platform.pictureKept_ = false;
  return EM_TRUE;
}

// A restored context has none of the old objects: the pipeline is made again, and every texture
// goes up again when next drawn.
EM_BOOL WebPlatform::onContextRestored(int, const void*, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  emscripten_webgl_make_context_current(platform.context_);
  platform.createPipeline();
  platform.uploaded_.clear();
  platform.contextLost_ = platform.pictureKept_ = false;
  return EM_FALSE;
}

void WebPlatform::createPipeline() {
  program_ = glCreateProgram();
  GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "uv");
  glBindAttribLocation(program_, 2, "color");
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("WebGL: the shaders do not link");
  glUseProgram(program_);
  screenUniform_ = glGetUniformLocation(program_, "screen");
  modeUniform_ = glGetUniformLocation(program_, "mode");
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // The engine's vertices go up as they are.
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // the coverage atlas's rows are as wide as it is
  glActiveTexture(GL_TEXTURE0);
}

unsigned WebPlatform::upload(const TextureStore& textures, uint32_t id) {
  if (uploaded_.size() <= id) uploaded_.resize(id + 1);
  Uploaded& slot = uploaded_[id];
  if (slot.texture && slot.version == textures.version(id)) return slot.texture;
  const Image& image = textures.image(id);
  if (image.width <= 0 || image.height <= 0) {
    // Emptied (the copies' shared picture let go): what was uploaded goes too.
    if (slot.texture) glDeleteTextures(1, &slot.texture);
    slot.texture = 0;
    return 0;
  }
  if (!slot.texture) {
    const GLint filter = textures.sampling(id) == Sampling::OneToOne ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    // Changed in parts (copies added to the shared picture): only those go up again.
    const auto parts = image.format == PixelFormat::Rgba ? textures.partsChangedSince(id, slot.version)
                                                         : std::nullopt;
    if (parts) {
      glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
      for (const TextureStore::Part& part : *parts) {
        const size_t first = (size_t(part.y) * size_t(image.width) + size_t(part.x)) * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data() + first);
      }
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      slot.version = textures.version(id);
      return slot.texture;
    }
  }
  // Rows from the top, as the uv's v counts them: no flip.
  const bool coverage = image.format == PixelFormat::Coverage;
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, image.width, image.height, 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  slot.version = textures.version(id);
  return slot.texture;
}

void WebPlatform::present(const DrawList& list, const TextureStore& textures) {
  if (contextLost_) return;
  if (!(list.clearColor == pageBackground_)) {
    pageBackground_ = list.clearColor;
    auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    tilvora_set_page_background(byte(list.clearColor.r), byte(list.clearColor.g), byte(list.clearColor.b));
  }
  glViewport(0, 0, GLsizei(size_.x), GLsizei(size_.y));
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  pictureKept_ = true;
  if (list.commands.empty()) return;
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glUniform2f(screenUniform_, size_.x, size_.y);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(int)),
               list.indices.data(), GL_STREAM_DRAW);
  for (const DrawCommand& command : list.commands) {
    if (command.indexCount == 0) continue;
    int mode = 0;
    if (command.texture != kWhiteTexture) {
      unsigned texture = upload(textures, command.texture);
      if (!texture) continue;
      glBindTexture(GL_TEXTURE_2D, texture);
      mode = textures.image(command.texture).format == PixelFormat::Coverage ? 2 : 1;
    }
    glUniform1i(modeUniform_, mode);
    glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(command.firstIndex) * sizeof(int)));
  }
}

// ---- audio ----------------------------------------------------------------------------------

// Called from inside the player's gestures: the browser's sound output (its audio context) is
// made there, so that it starts playing, even before the game has a sound to play.
void WebPlatform::openAudioOutput() {
  if (audioContext_ || audioUnavailable_) return;
  audioDevice_ = alcOpenDevice(nullptr);
  if (audioDevice_) audioContext_ = alcCreateContext(audioDevice_, nullptr);
  if (!audioContext_) {
    std::fprintf(stderr, "tilvora: no sound output in this browser; playing on silently\n");
    if (audioDevice_) alcCloseDevice(audioDevice_);
    audioDevice_ = nullptr;
    audioUnavailable_ = true;
    return;
  }
  alcMakeContextCurrent(audioContext_);
}

// The game's first sound: the output opened by a gesture plays the mixer (opened here when no
// gesture came first, as with the automation protocol's taps).
bool WebPlatform::startAudio(Mixer& mixer) {
  if (mixer_) return mixer_ == &mixer;
  openAudioOutput();
  if (!audioContext_) return false;
  mixer_ = &mixer;
  floatAudio_ = alIsExtensionPresent("AL_EXT_float32");
  alGenSources(1, &audioSource_);
  alGenBuffers(ALsizei(audioBuffers_.size()), audioBuffers_.data());
  mixed_.resize(size_t(kAudioBufferFrames) * 2);
  converted_.resize(mixed_.size());
  for (ALuint buffer : audioBuffers_) fillAudioBuffer(buffer);
  alSourceQueueBuffers(audioSource_, ALsizei(audioBuffers_.size()), audioBuffers_.data());
  alSourcePlay(audioSource_);
  return true;
}

// The next stretch of the mixer's sound into `buffer`, as float where the browser's OpenAL
// takes it, else as 16-bit.
void WebPlatform::fillAudioBuffer(ALuint buffer) {
  mixer_->mix(mixed_.data(), kAudioBufferFrames);
  if (floatAudio_) {
    alBufferData(buffer, kStereoFloat32, mixed_.data(), ALsizei(mixed_.size() * sizeof(float)),
                 mixer_->outputRate());
    return;
  }
  for (size_t i = 0; i < mixed_.size(); ++i)
    converted_[i] = int16_t(std::lround(std::clamp(mixed_[i], -1.0f, 1.0f) * 32767.0f));
  alBufferData(buffer, AL_FORMAT_STEREO16, converted_.data(),
               ALsizei(converted_.size() * sizeof(int16_t)), mixer_->outputRate());
}

// Once a frame: the buffers played since are filled again and queued behind the others. After
// a stall (a hidden tab draws no frames) the queue ran dry and the source stopped: it starts
// again with the fresh sound.
void WebPlatform::refillAudio() {
  if (!mixer_) return;
  ALint played = 0;
  alGetSourcei(audioSource_, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(audioSource_, 1, &buffer);
    fillAudioBuffer(buffer);
    alSourceQueueBuffers(audioSource_, 1, &buffer);
  }
  ALint state = 0;
  alGetSourcei(audioSource_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(audioSource_);
}

void WebPlatform::stopAudio() {
  if (!audioContext_) return;
  if (mixer_) {
    alSourceStop(audioSource_);
    alDeleteSources(1, &audioSource_);
    alDeleteBuffers(ALsizei(audioBuffers_.size()), audioBuffers_.data());
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(audioContext_);
  alcCloseDevice(audioDevice_);
  audioContext_ = nullptr;
  audioDevice_ = nullptr;
  mixer_ = nullptr;
}

// ---- system services ------------------------------------------------------------------------

SystemServices WebPlatform::services() const {
  auto openLink = [](const std::string& link) { return tilvora_open_link(link.c_str()) != 0; };
  // The system's share sheet shows itself; the clipboard needs a notice to be seen at all.
  auto share = [](const ShareRequest& request) -> std::string {
    int how = tilvora_share(request.subject.c_str(), request.text.c_str());
    return how == 2 ? "Copied to the clipboard" : "";
  };
  // A page cannot close itself: the way out of the main menu is the browser's back.
  auto leave = [] { tilvora_leave_by_back(); };
  SystemServices services(openLink, share, leave);
  services.setVibrator([](int milliseconds) { tilvora_vibrate(milliseconds); });
  auto showButtons = [](const std::vector<ScreenButton>& buttons) {
    std::string names;
    for (const ScreenButton& button : buttons) names += (names.empty() ? "" : "\n") + button.name;
    tilvora_show_buttons(names.c_str());
  };
  services.setScreenReader(showButtons, [](const std::string& line) { tilvora_announce(line.c_str()); });
  return services;
}

}  // namespace platform
