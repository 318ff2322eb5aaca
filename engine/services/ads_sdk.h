// The advertising SDK as the game sees it: initialisation, banners and full-screen adverts
// by ad unit id, requests with extra key-value parameters, and their events.
//
// Events (load failures, a banner opened, a full-screen advert closed) are queued and reach
// their handlers on the main thread, at the start of the next frame (pumpEvents), never from
// inside the call that caused them.
//
// This build has no network advertising; LocalAdsSdk stands in for it with three behaviours:
//   Offline  every load fails, by the next frame, with a clear message (the desktop default)
//   House    every load succeeds; the banner and the full-screen advert are placeholders drawn
//            by the game, the full-screen one with a close button
//   Scripted fill / fail: loads succeed, or fail with "no fill"; close() closes a showing advert
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

class LocalAdsSdk : public AdsSdk {
 public:
  enum class Mode { Offline, House, Fill, Fail };
  static constexpr const char* kOfflineMessage = "no advertising network in this build (offline)";
  static constexpr const char* kNoFillMessage = "no fill";

  struct RecordedRequest {
    std::string adUnit;
    std::map<std::string, std::string> extras;
  };
  struct BannerState {
    std::string adUnit;
    BannerPosition position = BannerPosition::Bottom;
    bool loaded = false;
    bool shown = true;
    BannerEvents events;
  };
  struct InterstitialState {
    std::string adUnit;
    bool loaded = false;
    bool showing = false;
    InterstitialEvents events;
  };

  explicit LocalAdsSdk(Mode mode = Mode::Offline) : mode_(mode) {}
  void setMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }

  void initialize(const std::string& appId, std::function<void()> done) override;
  AdHandle createBanner(const std::string& adUnit, BannerPosition position) override;
  void setBannerEvents(AdHandle banner, BannerEvents events) override;
  void loadBanner(AdHandle banner, const AdRequest& request) override;
  void showBanner(AdHandle banner) override;
  void hideBanner(AdHandle banner) override;
  void destroyBanner(AdHandle banner) override;
  AdHandle createInterstitial(const std::string& adUnit) override;
  void setInterstitialEvents(AdHandle interstitial, InterstitialEvents events) override;
  void loadInterstitial(AdHandle interstitial, const AdRequest& request) override;
  bool isLoaded(AdHandle interstitial) const override;
  void showInterstitial(AdHandle interstitial) override;
  void destroyInterstitial(AdHandle interstitial) override;
  void pumpEvents() override;
  // The placeholders: a banner the width of the screen, a full-screen advert with a close box.
  void drawOverlay(DrawList& out, Vec2 screenSize, const Font* font) override;
  bool takesPointer(Vec2 pointerScreen, bool pressed, Vec2 screenSize) override;

  // Closes the full-screen advert that is showing (the player's close button); false if none.
  bool closeShowing();
  bool initialized() const { return !appId_.empty(); }
  const std::string& appId() const { return appId_; }
  // The banner on screen (created, loaded and not hidden), if any.
  const BannerState* visibleBanner() const;
  // The full-screen advert that is showing, if any.
  const InterstitialState* showingInterstitial() const;
  void setRecording(bool records) override { records_ = records; }
  // Every request made since the last call, in order (kept only while recording).
  std::vector<RecordedRequest> takeRequests() { return std::exchange(requests_, {}); }

 private:
  void answerLoad(std::function<void()> succeed, std::function<void(const std::string&)> fail);

  Mode mode_;
  std::string appId_;
  AdHandle nextHandle_ = 1;
  std::map<AdHandle, BannerState> banners_;
  std::map<AdHandle, InterstitialState> interstitials_;
  std::vector<std::function<void()>> queued_;
  std::vector<RecordedRequest> requests_;
  bool records_ = true;
};

}  // namespace engine
