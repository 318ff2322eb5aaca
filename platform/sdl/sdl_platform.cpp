#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <stb_image_write.h>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "platform/system_calendar.h"

namespace platform {

using namespace engine;

namespace {

constexpr Uint16 kAudioBufferFrames = 1024;  // about 23 ms at 44.1 kHz: prompt enough for taps

std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::optional<Key> gameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_1:
    case SDLK_KP_1: return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3: return Key::Digit3;
    default: return std::nullopt;
  }
}

// SDL's audio thread asks for `bytes` of interleaved float stereo.
void feedAudio(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                  bytes / static_cast<int>(2 * sizeof(float)));
}

// SDL's renderers take no one-channel textures, so coverage goes up as white texels with the
// coverage as their alpha, only for the upload: the store keeps the one channel. It goes up a
// band of rows at a time, so that the font's atlas never stands in memory four times over
// while the first frame is drawn.
void uploadCoverage(SDL_Texture* texture, const Image& image) {
  constexpr int kRowsABand = 16;
  std::vector<uint8_t> band(size_t(image.width) * kRowsABand * 4);
  for (int top = 0; top < image.height; top += kRowsABand) {
    const int rows = std::min(kRowsABand, image.height - top);
    coverageToRgba(image.pixels.data() + size_t(top) * size_t(image.width), size_t(image.width) * size_t(rows),
                   band.data());
    const SDL_Rect rect{0, top, image.width, rows};
    SDL_UpdateTexture(texture, &rect, band.data(), image.width * 4);
  }
}

}  // namespace

SdlPlatform::SdlPlatform(const Options& options) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlError("SDL_Init");
  // Everything is drawn back to front, in order: a depth or stencil buffer would be memory the
  // renderer keeps for the window and never reads (2 MB at 540 x 960).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) {
    const Uint32 pacing = options.pacedToDisplay ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | pacing);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    std::runtime_error error = sdlError(window_ ? "SDL_CreateRenderer" : "SDL_CreateWindow");
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    throw error;
  }
}

SdlPlatform::~SdlPlatform() {
  stopAudio();
  for (const Uploaded& u : uploaded_)
    if (u.texture) SDL_DestroyTexture(u.texture);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  rumble_.reset();
  SDL_Quit();
}

Vec2 SdlPlatform::screenSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {float(width), float(height)};
}

// ---- events ---------------------------------------------------------------------------------

bool SdlPlatform::pumpEvents(Engine& engine) {
  if (presentedOnce_) rumble();
  RawInput& input = engine.rawInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        std::optional<Key> key = gameKey(event.key.keysym.sym);
        if (key && !event.key.repeat) input.keyEvent(*key, down);
        break;
      }
      // SDL also turns touches into mouse events; the finger events below already carry them.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
          break;
        input.pointerScreen = mouseToPixels(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          input.press();
          input.touchCount = 1;
        } else {
          input.release();
          input.touchCount = 0;
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          input.pointerScreen = mouseToPixels(event.motion.x, event.motion.y);
        break;
      case SDL_FINGERDOWN:
        fingers_.down(input, event.tfinger.fingerId, fingerToPixels(event.tfinger));
        break;
      case SDL_FINGERUP:
        fingers_.up(input, event.tfinger.fingerId, fingerToPixels(event.tfinger));
        break;
      case SDL_FINGERMOTION:
        fingers_.move(input, event.tfinger.fingerId, fingerToPixels(event.tfinger));
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine.notifyFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The engine lets go of everything held; the fingers down are forgotten with it, or
            // a finger whose lift never came would keep the next touch from pressing.
            fingers_.forget();
            engine.notifyFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED: setPaused(engine, true); break;
          case SDL_WINDOWEVENT_RESTORED:
            pictureKept_ = false;
            setPaused(engine, false);
            break;
          // What was on the window is gone: the next frame draws it again.
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: pictureKept_ = false; break;
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        pictureKept_ = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setPaused(engine, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setPaused(engine, false);
        break;
      default:
        break;
    }
  }
  return true;
}

// Mouse coordinates name a pixel of the window; the game gets that pixel's centre in renderer
// pixels, measured up from the bottom.
Vec2 SdlPlatform::mouseToPixels(int x, int y) const {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  Vec2 pixels = screenSize();
  float scaleX = pixels.x / float(std::max(windowWidth, 1));
  float scaleY = pixels.y / float(std::max(windowHeight, 1));
  return {(float(x) + 0.5f) * scaleX, pixels.y - (float(y) + 0.5f) * scaleY};
}

// Fingers come normalised to the window, 0..1 from the top left.
Vec2 SdlPlatform::fingerToPixels(const SDL_TouchFingerEvent& finger) const {
  Vec2 pixels = screenSize();
  return {finger.x * pixels.x, (1 - finger.y) * pixels.y};
}

// Minimising and going to the background both pause; the game hears each change once.
void SdlPlatform::setPaused(Engine& engine, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  engine.notifyPause(paused);
}

// ---- drawing --------------------------------------------------------------------------------

void SdlPlatform::present(const DrawList& list, const TextureStore& textures) {
  record(list, textures);
  drawRecorded();
  SDL_RenderPresent(renderer_);
  presentedOnce_ = pictureKept_ = true;
  ++framesPresented_;
}

void SdlPlatform::waitForEvents(double seconds) {
  const int milliseconds = static_cast<int>(seconds * 1000);
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

double SdlPlatform::refreshInterval() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 1.0 / 60.0;
  return 1.0 / mode.refresh_rate;
}

SDL_Texture* SdlPlatform::upload(const TextureStore& textures, uint32_t id) {
  if (uploaded_.size() <= id) uploaded_.resize(id + 1);
  Uploaded& slot = uploaded_[id];
  if (slot.texture && slot.version == textures.version(id)) return slot.texture;
  const Image& image = textures.image(id);
  if (image.width <= 0 || image.height <= 0) {
    // Emptied (the copies' shared picture let go): what was uploaded goes too.
    if (slot.texture) SDL_DestroyTexture(std::exchange(slot.texture, nullptr));
    return nullptr;
  }
  if (slot.texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(slot.texture, nullptr, nullptr, &width, &height);
    if (width != image.width || height != image.height) {
      SDL_DestroyTexture(slot.texture);
      slot.texture = nullptr;
    }
  }
  if (slot.texture && image.format == PixelFormat::Rgba) {
    // Changed in parts (copies added to the shared picture): only those go up again.
    if (const auto parts = textures.partsChangedSince(id, slot.version)) {
      for (const TextureStore::Part& part : *parts) {
        const SDL_Rect rect{part.x, part.y, part.width, part.height};
        const size_t first = (size_t(part.y) * size_t(image.width) + size_t(part.x)) * 4;
        SDL_UpdateTexture(slot.texture, &rect, image.pixels.data() + first, image.width * 4);
      }
      slot.version = textures.version(id);
      return slot.texture;
    }
  }
  if (!slot.texture) {
    slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
    if (!slot.texture) throw sdlError("SDL_CreateTexture (" + textures.label(id) + ")");
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, textures.sampling(id) == Sampling::OneToOne
                                              ? SDL_ScaleModeNearest
                                              : SDL_ScaleModeLinear);
  }
  if (image.format == PixelFormat::Coverage) uploadCoverage(slot.texture, image);
  else SDL_UpdateTexture(slot.texture, nullptr, image.pixels.data(), image.width * 4);
  slot.version = textures.version(id);
  return slot.texture;
}

// Converts the list to SDL's vertices (y flipped to SDL's top-left origin) and cuts it into
// batches that each hand SDL only the vertices their triangles use.
void SdlPlatform::record(const DrawList& list, const TextureStore& textures) {
  clearColor_ = {toByte(list.clearColor.r), toByte(list.clearColor.g), toByte(list.clearColor.b),
                 toByte(list.clearColor.a)};
  float height = screenSize().y;
  vertices_.resize(list.vertices.size());
  for (size_t i = 0; i < list.vertices.size(); ++i) {
    const Vertex& v = list.vertices[i];
    vertices_[i] = {{v.position.x, height - v.position.y},
                    {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)},
                    {v.uv.x, v.uv.y}};
  }
  indices_.clear();
  batches_.clear();
  for (const DrawCommand& command : list.commands) {
    if (command.indexCount == 0) continue;
    // The white texture only passes the vertex colour through: drawn without a texture, the
    // software renderer fills those pixels without sampling, to the same colours.
    SDL_Texture* texture = nullptr;
    if (command.texture != kWhiteTexture) {
      texture = upload(textures, command.texture);
      if (!texture) continue;
    }
    auto first = list.indices.begin() + command.firstIndex;
    auto last = first + command.indexCount;
    auto [lowest, highest] = std::minmax_element(first, last);
    Batch batch{texture, *lowest, *highest - *lowest + 1, static_cast<int>(indices_.size()),
                static_cast<int>(command.indexCount)};
    // Blending an opaque colour over what is there gives that colour: without blending, the
    // software renderer neither reads those pixels back nor keeps what they cover in whole tiles.
    batch.opaque = !texture && std::all_of(vertices_.begin() + batch.firstVertex,
                                           vertices_.begin() + batch.firstVertex + batch.vertexCount,
                                           [](const SDL_Vertex& v) { return v.color.a == 255; });
    for (auto it = first; it != last; ++it) indices_.push_back(*it - batch.firstVertex);
    batches_.push_back(batch);
  }
}

void SdlPlatform::drawRecorded() {
  SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  SDL_RenderClear(renderer_);
  for (const Batch& batch : batches_) {
    // Triangles without a texture are blended as the textures are, unless they are opaque.
    if (!batch.texture)
      SDL_SetRenderDrawBlendMode(renderer_, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, batch.texture, vertices_.data() + batch.firstVertex,
                       batch.vertexCount, indices_.data() + batch.firstIndex, batch.indexCount);
  }
}

bool SdlPlatform::saveScreenshot(const std::string& path) {
  if (!presentedOnce_) return false;
  // What present() showed is gone from the back buffer, so draw it once more to read it back;
  // the next present() clears it as usual.
  drawRecorded();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) != 0)
    return false;
  return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

// ---- audio ----------------------------------------------------------------------------------

bool SdlPlatform::startAudio(Mixer& mixer) {
  stopAudio();
  SDL_AudioSpec wanted{};
  wanted.freq = mixer.outputRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kAudioBufferFrames;
  wanted.callback = feedAudio;
  wanted.userdata = &mixer;
  if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audioDevice_ == 0) {
    std::fprintf(stderr, "tilvora: no audio device (%s); playing on silently\n", SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(audioDevice_, 0);
  return true;
}

void SdlPlatform::stopAudioOutOfSight() {
  if (audioDevice_ == 0) return;
  SDL_HideWindow(window_);
  SDL_PumpEvents();  // hands the request to the window system now, not at the next event
  stopAudio();
}

void SdlPlatform::stopAudio() {
  if (audioDevice_ != 0) SDL_CloseAudioDevice(std::exchange(audioDevice_, 0));
}

// ---- system services ------------------------------------------------------------------------

SystemServices SdlPlatform::services() const {
  // SDL hands links to the desktop's opener and, on Linux, succeeds whether or not anything
  // could open them; a store-app link must answer false for the game to fall back to the web.
  auto openLink = [](const std::string& link) {
    bool web = link.starts_with("http://") || link.starts_with("https://");
    return web && SDL_OpenURL(link.c_str()) == 0;
  };
  // A desktop has no share sheet: the text goes to the clipboard, with a notice saying so.
  auto copyToClipboard = [](const ShareRequest& share) -> std::string {
    return SDL_SetClipboardText(share.text.c_str()) == 0 ? "Copied to the clipboard" : "";
  };
  SystemServices services(openLink, copyToClipboard);
  services.setVibrator([this](int milliseconds) { rumble().pulse(milliseconds); });
  return services;
}

// Made once the first frame is on screen (or at the first pulse, if sooner): opening the
// controllers and haptic devices scans the system's input devices, which the player need not
// wait for before seeing the game.
SdlRumble& SdlPlatform::rumble() const {
  if (!rumble_) rumble_ = std::make_unique<SdlRumble>();
  return *rumble_;
}

engine::Calendar SdlPlatform::calendar() const { return systemCalendar; }

std::string SdlPlatform::preferencePath() const {
  char* path = SDL_GetPrefPath("Tilvora", "Tilvora");
  if (!path) return "";
  std::string result(path);
  SDL_free(path);
  return result;
}

}  // namespace platform
