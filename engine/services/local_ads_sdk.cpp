/*
 * Keeps banners and full-screen adverts in two maps by handle, and turns each load, close and
 * initialisation into a closure on one queue. Nothing reaches a handler until pumpEvents runs that
 * queue. Queued closures hold a handle and look the advert up again when they run, so destroying
 * an advert first makes its pending answers do nothing.
 */
#include "engine/services/local_ads_sdk.h"

namespace engine {

void LocalAdsSdk::initialize(const std::string& appId, std::function<void()> done) {
  appId_ = appId;
  if (done) queued_.push_back(std::move(done));
}

AdHandle LocalAdsSdk::createBanner(const std::string& adUnit, BannerPosition position) {
  // Banners and full-screen adverts share this counter, which starts at 1, so the first handles
  // never collide with 0, the value for no advert.
  AdHandle handle = nextHandle_++;
  // Starts shown but not loaded, so the banner appears by itself once a load succeeds, unless
  // hideBanner was called first.
  banners_[handle] = BannerState{adUnit, position, false, true, {}};
  return handle;
}

void LocalAdsSdk::setBannerEvents(AdHandle banner, BannerEvents events) {
  if (auto found = banners_.find(banner); found != banners_.end()) found->second.events = std::move(events);
}

// The mode is read when the load is asked for, not when the answer is delivered: a later setMode
// leaves answers already queued as they were. Only the chosen closure is queued; the other is
// dropped.
void LocalAdsSdk::answerLoad(std::function<void()> succeed,
                             std::function<void(const std::string&)> fail) {
  switch (mode_) {
    case Mode::House:
    case Mode::Fill: queued_.push_back(std::move(succeed)); break;
    case Mode::Offline: queued_.push_back([fail] { fail(kOfflineMessage); }); break;
    case Mode::Fail: queued_.push_back([fail] { fail(kNoFillMessage); }); break;
  }
}

void LocalAdsSdk::loadBanner(AdHandle banner, const AdRequest& request) {
  auto found = banners_.find(banner);
  if (found == banners_.end()) return;
  if (records_) requests_.push_back({found->second.adUnit, request.extras});
  // The answer looks the banner up again: it may have been destroyed in the meantime.
  answerLoad(
      [this, banner] {
        if (auto b = banners_.find(banner); b != banners_.end()) b->second.loaded = true;
      },
      [this, banner](const std::string& message) {
        // The handler is looked up at delivery, so one set after loadBanner but before the next
        // pump still gets the message.
        if (auto b = banners_.find(banner); b != banners_.end() && b->second.events.failedToLoad)
          b->second.events.failedToLoad(message);
      });
}

void LocalAdsSdk::showBanner(AdHandle banner) {
  if (auto found = banners_.find(banner); found != banners_.end()) found->second.shown = true;
}

void LocalAdsSdk::hideBanner(AdHandle banner) {
  if (auto found = banners_.find(banner); found != banners_.end()) found->second.shown = false;
}

void LocalAdsSdk::destroyBanner(AdHandle banner) { banners_.erase(banner); }

AdHandle LocalAdsSdk::createInterstitial(const std::string& adUnit) {
  AdHandle handle = nextHandle_++;
  interstitials_[handle] = InterstitialState{adUnit, false, false, {}};
  return handle;
}

void LocalAdsSdk::setInterstitialEvents(AdHandle interstitial, InterstitialEvents events) {
  if (auto found = interstitials_.find(interstitial); found != interstitials_.end())
    found->second.events = std::move(events);
}

void LocalAdsSdk::loadInterstitial(AdHandle interstitial, const AdRequest& request) {
  auto found = interstitials_.find(interstitial);
  if (found == interstitials_.end()) return;
  if (records_) requests_.push_back({found->second.adUnit, request.extras});
  answerLoad(
      [this, interstitial] {
        if (auto i = interstitials_.find(interstitial); i != interstitials_.end()) i->second.loaded = true;
      },
      [this, interstitial](const std::string& message) {
        if (auto i = interstitials_.find(interstitial);
            i != interstitials_.end() && i->second.events.failedToLoad)
          i->second.events.failedToLoad(message);
      });
}

bool LocalAdsSdk::isLoaded(AdHandle interstitial) const {
  auto found = interstitials_.find(interstitial);
  return found != interstitials_.end() && found->second.loaded;
}

void LocalAdsSdk::showInterstitial(AdHandle interstitial) {
  auto found = interstitials_.find(interstitial);
  // A show before the load has been answered is dropped, not remembered; the caller has to ask
  // again once isLoaded is true.
  if (found != interstitials_.end() && found->second.loaded) found->second.showing = true;
}

void LocalAdsSdk::destroyInterstitial(AdHandle interstitial) { interstitials_.erase(interstitial); }

bool LocalAdsSdk::closeShowing() {
  for (auto& [handle, state] : interstitials_)
    if (state.showing) {
      state.showing = false;
      // The closure runs after this loop has ended, so it keeps its own copy of the handle rather
      // than a reference into the map.
      AdHandle closed = handle;
      queued_.push_back([this, closed] {
        if (auto i = interstitials_.find(closed); i != interstitials_.end() && i->second.events.closed)
          i->second.events.closed();
      });
      // Stops at the first showing advert in handle order, the same one showingInterstitial
      // returns; if two are showing, the second needs another call.
      return true;
    }
  return false;
}

void LocalAdsSdk::pumpEvents() {
  // Takes the whole batch out before running it. A handler may start a load, which pushes to
  // queued_; iterating over queued_ itself would then risk invalid iterators. Events queued by
  // handlers wait for the next pump.
  std::vector<std::function<void()>> events = std::move(queued_);
  queued_.clear();
  for (auto& event : events) event();
}

// With several banners loaded and shown, the one with the lowest handle wins, so at most one is
// drawn.
const LocalAdsSdk::BannerState* LocalAdsSdk::visibleBanner() const {
  for (const auto& [handle, state] : banners_)
    if (state.loaded && state.shown) return &state;
  return nullptr;
}

const LocalAdsSdk::InterstitialState* LocalAdsSdk::showingInterstitial() const {
  for (const auto& [handle, state] : interstitials_)
    if (state.showing) return &state;
  return nullptr;
}

}  // namespace engine
