// The engine: one per run of the app (one per test). It owns the clocks, input, the random
// source, the settings store, audio, assets, the services and the current scene's world, and
// runs the frames.
//
// Frame order (frame(dt)):
//   1. Time: real time += dt; game time and frame time += dt x time scale.
//   2. Input is sampled; then the system's pause, focus and screen size notifications and the
//      advertising SDK's events queued since the last frame are delivered.
//   3. Start: components created or enabled since the last start phase, and not yet started,
//      start in creation order (objects made during the rest of the frame start next frame).
//   4. Pointer events on hit areas: enter/leave, press, drag (each frame after a press, until
//      release), release (to the pressed object, wherever the pointer is), click (release over
//      the pressed object).
//   5. Update of every shown, enabled, started component, in creation order.
//   6. Timed sequences that are due resume, in the order in which they were started.
//   7. Objects marked for destruction are destroyed.
//   8. Draw: the draw list is built and handed to the presenter (only when there is one).
//   9. Sequences waiting for the end of the frame resume.
// A scene load asked for during a frame happens after it: the old scene's objects and
// sequences end, the new scene's objects are created and get their creation calls, and they
// start at the next frame. Only the game's run data and the settings store outlive a scene.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/visual_random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/calendar.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/services/system_services.h"
#include "engine/storage/settings_store.h"

namespace engine {

// Held here only by reference or pointer: their headers come with the files that use them.
// Every file of the game reads this header, so what touches a container is defined in
// engine.cpp: an inline body would have each of those files compile the container's code again.
class AdsSdk;
class AssetLibrary;
class ComponentRegistry;
class Font;
class Mixer;
class PixelSizedCopies;

struct EngineConfig {
  std::string assetRoot;     // the folder holding scenes/, prefab/, sprites/, sounds/, fonts/
  Vec2 screenSize{540, 960}; // pixels
  uint64_t seed = 1;         // of the game's random source
  bool devEnvironment = false;
  // Where the calendar date and time come from: the platform's (Platform::calendar), the
  // system's clock where a player plays, a simulated one headless and in tests. Required.
  Calendar calendar{};
  // Whether sounds, log lines, links, shares and advert requests are kept for the automation
  // protocol (headless and tests); the window keeps nothing.
  bool recordsForAutomation = true;
  // A failure (an exception) in a component or a timed sequence: thrown out of frame() when
  // set (tests fail loudly); otherwise one line on stderr, that call or sequence ends and the
  // frame completes (the game). A damaged asset is always thrown: it ends the run with its
  // message.
  bool failuresAreFatal = true;
  // Whether the files of the scene named have arrived. The browser's game has only its first
  // scene's files at its first frame and the others come after: a scene asked for before its
  // files arrived stays asked for (sceneLoadPending()) and is loaded at the start of the first
  // frame after they have. Unset: every file is there from the start.
  std::function<bool(const std::string& scene)> sceneFilesArrived{};
  // Whether the sounds of the scenes loaded before the first frame is presented wait until the
  // next frame to be decoded (or until one is played, if sooner): a window's first screen does
  // not wait for sounds it does not play. Unset, every scene's sounds are decoded with it.
  bool soundsAfterFirstFrame = false;
  // Whether the sound files have arrived. The browser's game fetches them with the later
  // scenes' files, after its first frame (its sound starts switched off): held sounds wait for
  // them, and a sound played before they arrived is heard as silence (and recorded as played).
  // Unset: they are there from the start.
  std::function<bool()> soundFilesArrived{};
};

struct PlayedSound {
  std::string clip;  // the clip's name, e.g. "Block_move"
  float gain;        // the product of source volume and volume scale
};

class Engine {
 public:
  using ComponentRegistration = std::function<void(ComponentRegistry&)>;

  // `registerGame` adds the game's component types to the registry.
  Engine(EngineConfig config, std::unique_ptr<SettingsStore> settings,
         std::unique_ptr<AdsSdk> ads, SystemServices services,
         const ComponentRegistration& registerGame);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- running ---------------------------------------------------------------------------
  // Runs one frame of `frameLength` seconds of real time.
  void frame(double frameLength);
  // Asks for a scene by name; it is loaded after the current frame (once its files arrived,
  // see EngineConfig::sceneFilesArrived).
  void loadScene(const std::string& name);
  // Replaces the scene at once (between frames). Throws AssetError when the scene's file is
  // missing or wrong (the current scene stays as it is), or when its objects cannot be made
  // (the scene that was there is made again).
  void loadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return pendingScene_.has_value(); }
  // The game asks to end the app (the player chose to quit); the runner stops after this frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // The system's notifications, delivered at the start of the next frame.
  void notifyPause(bool paused);
  // Losing focus also lets go of the pointer and every held key, so nothing stays "held"
  // after the player comes back.
  void notifyFocus(bool focused);
  // The screen took a new size (pixels): from the next frame on screenSize() is that size, and
  // every shown component hears onScreenSizeChanged, in creation order, with the other
  // notifications. A size equal to the current one is not told.
  void notifyScreenSize(Vec2 size);
  // Receives each frame's draw list (the backend draws it).
  void setPresenter(std::function<void(const DrawList&)> presenter);

  // --- the scene -------------------------------------------------------------------------
  World& world() { return *world_; }
  // The first shown camera of the scene, or nullptr.
  Camera* mainCamera() const;
  // Creates an object tree from a template, with its creation calls made before it returns.
  // Position and rotation are world values; without them the template's own apply. The
  // clone's top object is named after the template with "(Clone)" added.
  GameObject& instantiate(TemplateRef what, GameObject* parent = nullptr,
                          std::optional<Vec3> position = std::nullopt,
                          std::optional<float> rotation = std::nullopt);
  GameObject& instantiate(const std::string& resourceKey, GameObject* parent = nullptr,
                          std::optional<Vec3> position = std::nullopt,
                          std::optional<float> rotation = std::nullopt);
  void destroy(GameObject* object) { world_->destroy(object); }

  // --- the game's run data -----------------------------------------------------------------
  // What the game keeps for the whole run of the app beside the settings store (its player's
  // choices and switches), never stored: made at the game's first use of it, held here so that
  // every run of the app, and every test's engine, starts afresh. The game asks for it by its
  // one type of run data.
  class RunData {
   public:
    virtual ~RunData() = default;
  };
  template <class Data>
  Data& runData() {
    if (!runData_) runData_ = std::make_unique<Data>();
    return static_cast<Data&>(*runData_);
  }

  // --- services --------------------------------------------------------------------------
  Time& time() { return time_; }
  const Input& input() const { return input_; }
  RawInput& rawInput() { return rawInput_; }
  Random& random() { return random_; }
  VisualRandom& visualRandom() { return visualRandom_; }
  SettingsStore& settings() { return *settings_; }
  AssetLibrary& assets() { return *assets_; }
  TextureStore& textures() { return textures_; }
  ComponentRegistry& registry() { return *registry_; }
  Mixer& mixer() { return *mixer_; }
  AdsSdk& ads() { return *ads_; }
  SystemServices& system() { return services_; }
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  // Changes the screen size when the next scene loads (a scene fits itself once, at load).
  void setScreenSizeFromNextScene(Vec2 size) { nextScreenSize_ = size; }
  bool isDevEnvironment() const { return config_.devEnvironment; }
  bool recordsForAutomation() const { return config_.recordsForAutomation; }
  // Whether effects that only decorate keep still, as the game decides from the player's and
  // the system's choice: particle bursts then fade where they start instead of flying out.
  void setMotionReduced(bool reduced) { motionReduced_ = reduced; }
  bool motionReduced() const { return motionReduced_; }
  // The calendar date and time now, for records such as the agreement's date, as the
  // platform's calendar tells it (see EngineConfig).
  CalendarTime calendarNow() const;
  // Reads the calendar from `calendar` from now on (a script that sets the date).
  void setCalendar(Calendar calendar);
  // The current frame's draw list, built now (a headless screenshot, a benchmark).
  const DrawList& drawList() {
    buildDrawList();
    return drawList_;
  }

  // Plays a clip now at a gain, and records that it played.
  void playSound(const std::shared_ptr<const AudioClip>& clip, float gain);
  // Opens the audio output that plays the mixer: called once, just before the first sound
  // plays. The sound starts switched off at every launch, so a run that never switches it on
  // never opens a device (and never waits for one to close).
  void setAudioOutputOpener(std::function<void()> open);
  std::vector<PlayedSound> takePlayedSounds();
  // The listener's overall volume (sources may ignore it).
  float listenerVolume = 1;
  // Applies the failure policy of EngineConfig::failuresAreFatal to a failure in `where`.
  void handleFailure(const char* where, std::exception_ptr error);
  // Writes a log line (stderr on the desktop; recorded for the automation protocol).
  void log(const std::string& line);
  std::vector<std::string> takeLogLines();
  void setLogSink(std::function<void(const std::string&)> sink);
  // The game asks for the memory nothing refers to any more to be reclaimed. Nothing here is
  // garbage-collected (an object's memory goes when it is destroyed), so there is nothing to
  // reclaim: the request does nothing.
  void requestMemoryReclaim() {}

 private:
  struct SystemEvent {
    enum Kind { Pause, Focus, ScreenSize } kind;
    bool value;
    Vec2 size;  // ScreenSize's
  };
  void deliverSystemEvents();
  void dispatchPointer();
  void buildDrawList();
  // A share's short notice, shown over the game for a few seconds of real time, at the top of
  // the screen.
  void drawNotice(const Font* font);
  static constexpr double kNoticeSeconds = 2.5;

  EngineConfig config_;
  Time time_;
  Input input_;
  RawInput rawInput_;
  Random random_;
  VisualRandom visualRandom_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AdsSdk> ads_;
  SystemServices services_;
  std::unique_ptr<ComponentRegistry> registry_;
  TextureStore textures_;
  std::unique_ptr<PixelSizedCopies> pixelSizedCopies_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<RunData> runData_;  // outlives the world: its objects' last calls may read it
  std::unique_ptr<World> world_;
  Vec2 screenSize_;
  std::optional<Vec2> nextScreenSize_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;
  void loadPendingSceneOnceArrived();
  std::vector<SystemEvent> systemEvents_;
  std::function<void(const DrawList&)> presenter_;
  std::function<void()> openAudioOutput_;
  bool soundFilesHere() const { return !config_.soundFilesArrived || config_.soundFilesArrived(); }
  bool soundsHeld_ = false;  // until a frame after the first one presented (soundsAfterFirstFrame)
                            // once the sound files are here
  bool presentedOnce_ = false;
  DrawList drawList_;
  DrawList spareDrawList_;  // the room of the list before, which dropping what is hidden reuses
  std::vector<PlayedSound> playedSounds_;
  std::vector<std::string> logLines_;
  std::function<void(const std::string&)> logSink_;
  bool quitRequested_ = false;
  bool fontMissing_ = false;
  bool motionReduced_ = false;
  std::string notice_;
  double noticeUntil_ = 0;
  ObjectRef pressed_;
  ObjectRef hovered_;
};

}  // namespace engine
