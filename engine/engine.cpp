#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/instantiate.h"
#include "engine/audio/mixer.h"
#include "engine/input/hit_area.h"
#include "engine/render/pixel_sized_copies.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/screen_drawing.h"
#include "engine/services/ads_sdk.h"

namespace engine {

namespace {
Vec2 clampToScreen(Vec2 p, Vec2 screen) {
  auto clamp = [](float v, float high) { return std::isfinite(v) ? std::clamp(v, 0.0f, high) : 0.0f; };
  return {clamp(p.x, screen.x), clamp(p.y, screen.y)};
}
}  // namespace

Engine::Engine(EngineConfig config, std::unique_ptr<SettingsStore> settings,
               std::unique_ptr<AdsSdk> ads, SystemServices services,
               const ComponentRegistration& registerGame)
    : config_(std::move(config)),
      random_(config_.seed),
      settings_(std::move(settings)),
      ads_(std::move(ads)),
      services_(std::move(services)),
      registry_(std::make_unique<ComponentRegistry>()),
      pixelSizedCopies_(std::make_unique<PixelSizedCopies>(textures_)),
      mixer_(std::make_unique<Mixer>()),
      screenSize_(config_.screenSize) {
  if (!config_.calendar) throw std::invalid_argument("the engine needs a calendar (EngineConfig::calendar)");
  services_.setRecording(config_.recordsForAutomation);
  ads_->setRecording(config_.recordsForAutomation);
  registerEngineComponents(*registry_);
  if (registerGame) registerGame(*registry_);
  assets_ = std::make_unique<AssetLibrary>(config_.assetRoot, *registry_, textures_);
  soundsHeld_ = config_.soundsAfterFirstFrame;
  assets_->holdSounds(soundsHeld_);
  world_ = std::make_unique<World>(*this, time_.time, time_.frameCount);
}

Engine::~Engine() { world_->clear(); }

void Engine::frame(double frameLength) {
  if (soundsHeld_ && presentedOnce_ && soundFilesHere()) {
    soundsHeld_ = false;
    assets_->holdSounds(false);
    assets_->decodeHeldSounds();
  }
  loadPendingSceneOnceArrived();  // asked for before its files arrived
  time_.advance(frameLength);
  // Whatever a backend or a script reported, the pointer the game sees is a finite point on
  // the screen: a piece dragged far off it stops at its edge.
  rawInput_.pointerScreen = clampToScreen(rawInput_.pointerScreen, screenSize_);
  input_.sample(rawInput_);
  deliverSystemEvents();
  ads_->pumpEvents();
  world_->runStartPhase();
  dispatchPointer();
  world_->runUpdatePhase();
  world_->scheduler().resumeDue();
  world_->destroyMarked();
  // Headless nothing draws a frame, so nothing builds one (a screenshot asks for its own).
  if (presenter_) {
    buildDrawList();
    presenter_(drawList_);
    presentedOnce_ = true;
  }
  world_->scheduler().resumeEndOfFrame();
  loadPendingSceneOnceArrived();
}

void Engine::loadPendingSceneOnceArrived() {
  if (!pendingScene_ || (config_.sceneFilesArrived && !config_.sceneFilesArrived(*pendingScene_))) return;
  std::string next = std::move(*pendingScene_);
  pendingScene_.reset();
  loadSceneNow(next);
}

void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

void Engine::notifyPause(bool paused) { systemEvents_.push_back({SystemEvent::Pause, paused, {}}); }

void Engine::notifyScreenSize(Vec2 size) { systemEvents_.push_back({SystemEvent::ScreenSize, false, size}); }

void Engine::notifyFocus(bool focused) {
  if (!focused) rawInput_.releaseAll();
  systemEvents_.push_back({SystemEvent::Focus, focused, {}});
}

void Engine::setPresenter(std::function<void(const DrawList&)> presenter) { presenter_ = std::move(presenter); }

void Engine::loadSceneNow(const std::string& name) {
  // A missing or wrong file fails here, before anything of the current scene has gone.
  const ObjectTree& tree = assets_->scene(name);
  pendingScene_.reset();
  const std::string previous = std::exchange(sceneName_, name);
  world_->clear();
  pressed_ = hovered_ = ObjectRef();
  if (nextScreenSize_) screenSize_ = *std::exchange(nextScreenSize_, std::nullopt);
  time_.sceneLoadTime = time_.time;
  try {
    instantiateTree(*world_, tree, nullptr, false);
  } catch (const AssetError&) {
    // Its objects could not be made: the scene that was there comes back, fresh.
    world_->clear();
    sceneName_ = previous;
    if (!previous.empty()) instantiateTree(*world_, assets_->scene(previous), nullptr, false);
    throw;
  }
}

Camera* Engine::mainCamera() const { return world_->findObjectOfType<Camera>(); }

GameObject& Engine::instantiate(TemplateRef what, GameObject* parent, std::optional<Vec3> position,
                                std::optional<float> rotation) {
  return *instantiateTree(*world_, *what.tree, parent, true, position, rotation).front();
}

GameObject& Engine::instantiate(const std::string& resourceKey, GameObject* parent,
                                std::optional<Vec3> position, std::optional<float> rotation) {
  return instantiate(assets_->templateByKey(resourceKey), parent, position, rotation);
}

CalendarTime Engine::calendarNow() const { return config_.calendar(time_.realtimeSinceStartup); }

void Engine::setCalendar(Calendar calendar) {
  if (!calendar) throw std::invalid_argument("the engine needs a calendar");
  config_.calendar = std::move(calendar);
}

void Engine::playSound(const std::shared_ptr<const AudioClip>& clip, float gain) {
  if (config_.recordsForAutomation) playedSounds_.push_back({clip->name, gain});
  if (openAudioOutput_) std::exchange(openAudioOutput_, nullptr)();
  if (soundFilesHere()) assets_->decodeHeldSounds();  // a sound played before its turn came
  mixer_->play(clip, gain);
}

void Engine::setAudioOutputOpener(std::function<void()> open) { openAudioOutput_ = std::move(open); }

std::vector<PlayedSound> Engine::takePlayedSounds() { return std::exchange(playedSounds_, {}); }

void Engine::handleFailure(const char* where, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& failure) {
    if (config_.failuresAreFatal) throw;
    std::fprintf(stderr, "tilvora: %s failed: %s\n", where, failure.what());
  } catch (...) {
    if (config_.failuresAreFatal) throw;
    std::fprintf(stderr, "tilvora: %s failed\n", where);
  }
}

void Engine::log(const std::string& line) {
  if (config_.recordsForAutomation) logLines_.push_back(line);
  if (logSink_) logSink_(line);
}

std::vector<std::string> Engine::takeLogLines() { return std::exchange(logLines_, {}); }

void Engine::setLogSink(std::function<void(const std::string&)> sink) { logSink_ = std::move(sink); }

void Engine::deliverSystemEvents() {
  std::vector<SystemEvent> events = std::move(systemEvents_);
  systemEvents_.clear();
  for (const SystemEvent& event : events) {
    if (event.kind == SystemEvent::ScreenSize) {
      if (event.size == screenSize_) continue;
      screenSize_ = event.size;
    }
    std::vector<Component*> receivers = world_->componentsInCreationOrder();
    for (Component* c : receivers) {
      if (!c->enabled() || !c->gameObject().activeInHierarchy()) continue;
      try {
        if (event.kind == SystemEvent::Pause) c->onApplicationPause(event.value);
        else if (event.kind == SystemEvent::Focus) c->onApplicationFocus(event.value);
        else c->onScreenSizeChanged(event.size);
      } catch (...) {
        handleFailure(event.kind == SystemEvent::ScreenSize ? "a screen size handler" : "a pause or focus handler",
                      std::current_exception());
      }
    }
  }
}

void Engine::dispatchPointer() {
  Camera* camera = mainCamera();
  if (!camera) return;
  if (ads_->takesPointer(input_.pointerScreen(), input_.buttonDown(), screenSize_)) {
    // A full-screen advert covers the game: a press under way ends without a click.
    pressed_ = ObjectRef();
    return;
  }
  PointerEvent event{camera->screenToWorld(input_.pointerScreen())};
  HitArea* hit = pickHitArea(*world_, event.world);
  ObjectRef over = hit ? ObjectRef(&hit->gameObject()) : ObjectRef();

  auto send = [this, &event](const ObjectRef& target, void (Component::*handler)(const PointerEvent&)) {
    GameObject* object = target.get();
    if (!object) return;
    std::vector<Component*> receivers;
    for (const auto& c : object->components()) receivers.push_back(c.get());
    for (Component* c : receivers) {
      if (!c->enabled()) continue;
      try {
        (c->*handler)(event);
      } catch (...) {
        handleFailure("a pointer handler", std::current_exception());
      }
    }
  };

  if (!(over == hovered_)) {
    send(hovered_, &Component::onPointerExit);
    send(over, &Component::onPointerEnter);
    hovered_ = over;
  }
  auto release = [&] {
    ObjectRef released = std::exchange(pressed_, ObjectRef());
    send(released, &Component::onPointerUp);
    if (over == released) send(released, &Component::onPointerClick);
  };
  // A release and a new press between two frames (a quick second tap): the press under way ends
  // first, so that its object hears its release before the next press begins.
  if (input_.buttonDown() && input_.buttonUp() && pressed_) release();
  if (input_.buttonDown()) {
    pressed_ = over;
    send(pressed_, &Component::onPointerDown);
  } else if (input_.button() && pressed_) {
    send(pressed_, &Component::onPointerDrag);
  }
  // The new press ends in this frame too only when the button is up by now (a tap inside one
  // frame); while it is held, it goes on.
  if (input_.buttonUp() && !input_.button() && pressed_) release();
}

void Engine::buildDrawList() {
  const Font* font = nullptr;
  if (!fontMissing_) try {
      font = &assets_->font();
    } catch (const AssetError& error) {
      // Without the font the game still plays; its labels are not drawn.
      std::fprintf(stderr, "tilvora: %s; text is not drawn\n", error.what());
      fontMissing_ = true;
    }
  pixelSizedCopies_->startFrame(screenSize_);
  if (Camera* camera = mainCamera()) drawScene(*world_, *camera, textures_, pixelSizedCopies_.get(), font, drawList_);
  else drawList_.clear();
  ads_->drawOverlay(drawList_, screenSize_, font);
  drawNotice(font);
  // A software renderer pays for every pixel of every quad: what is covered is not drawn.
  drawList_.dropHidden(screenSize_, spareDrawList_);
}

void Engine::drawNotice(const Font* font) {
  if (std::string notice = services_.takeNotice(); !notice.empty()) {
    notice_ = std::move(notice);
    noticeUntil_ = time_.realtimeSinceStartup + kNoticeSeconds;
  }
  if (notice_.empty() || time_.realtimeSinceStartup >= noticeUntil_ || !font) return;
  // At the top edge of the screen, so that it hides none of a scene's lower content while it
  // shows.
  const float line = screenSize_.y * 0.026f;
  const float width = font->lineWidth(notice_) * line + line * 2;
  const Vec2 centre{screenSize_.x * 0.5f, screenSize_.y - line * 1.6f};
  drawScreenRect(drawList_, {centre.x - width * 0.5f, centre.y - line}, {centre.x + width * 0.5f, centre.y + line},
                 {0.05f, 0.07f, 0.12f, 0.85f});
  drawScreenText(drawList_, *font, notice_, centre, line, {1, 1, 1, 1});
}

}  // namespace engine
