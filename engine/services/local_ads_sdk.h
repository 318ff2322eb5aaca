// The stand-in for a network advertising SDK in this build, with three behaviours:
//   Offline  every load fails, by the next frame, with a clear message (the desktop default)
//   House    every load succeeds; the banner and the full-screen advert are placeholders drawn
//            by the game, the full-screen one with a close button
//   Scripted fill / fail: loads succeed, or fail with "no fill"; close() closes a showing advert
// The app makes one and hands it to the engine; the game sees only the AdsSdk.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ads_sdk.h"

namespace engine {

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
