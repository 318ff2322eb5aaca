// The advertising SDK as the game sees it: initialisation, banners and full-screen adverts
// by ad unit id, requests with extra key-value parameters, and their events.
//
// Events (load failures, a banner opened, a full-screen advert closed) are queued and reach
// their handlers on the main thread, at the start of the next frame (pumpEvents), never from
// inside the call that caused them.
//
// This build has no network advertising: LocalAdsSdk (local_ads_sdk.h) stands in for it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/render/draw_list.h"

namespace engine {

class Font;

using AdHandle = uint32_t;  // 0 is no advert

enum class BannerPosition { Top, Bottom };

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct BannerEvents {
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
};

struct InterstitialEvents {
  std::function<void()> closed;
  std::function<void(const std::string& message)> failedToLoad;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  // Whether the requests made are kept for the automation protocol (an SDK that keeps none
  // ignores it).
  virtual void setRecording(bool /*records*/) {}
  // Starts the SDK for the app's advertising id; `done` runs on the main thread when ready.
  virtual void initialize(const std::string& appId, std::function<void()> done) = 0;
  // A banner the width of the screen (its height the SDK's choice) at the top or bottom.
  virtual AdHandle createBanner(const std::string& adUnit, BannerPosition position) = 0;
  // Replaces the banner's handlers; empty ones unregister.
  virtual void setBannerEvents(AdHandle banner, BannerEvents events) = 0;
  virtual void loadBanner(AdHandle banner, const AdRequest& request) = 0;
  virtual void showBanner(AdHandle banner) = 0;
  virtual void hideBanner(AdHandle banner) = 0;
  virtual void destroyBanner(AdHandle banner) = 0;
  // A full-screen advert for an ad unit.
  virtual AdHandle createInterstitial(const std::string& adUnit) = 0;
  virtual void setInterstitialEvents(AdHandle interstitial, InterstitialEvents events) = 0;
  virtual void loadInterstitial(AdHandle interstitial, const AdRequest& request) = 0;
  virtual bool isLoaded(AdHandle interstitial) const = 0;
  virtual void showInterstitial(AdHandle interstitial) = 0;
  virtual void destroyInterstitial(AdHandle interstitial) = 0;
  // Delivers the queued events to their handlers (main thread).
  virtual void pumpEvents() = 0;
  // Draws the SDK's own views over the game, in screen pixels (none by default).
  virtual void drawOverlay(DrawList& /*out*/, Vec2 /*screenSize*/, const Font* /*font*/) {}
  // Whether a full-screen advert takes the pointer this frame (the game then gets none of it).
  virtual bool takesPointer(Vec2 /*pointerScreen*/, bool /*pressed*/, Vec2 /*screenSize*/) { return false; }
};

}  // namespace engine
