#include "game/ads/ad_controller.h"

#include <utility>

#include "build_settings.h"
#include "engine/engine.h"
#include "game/modes/scene_names.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

// Kept in the run state, so that the automation dump sees calls across scenes; only while the
// engine records.
void record(engine::Engine& engine, const char* operation) {
  if (engine.recordsForAutomation()) runState(engine).adControllerCalls.emplace_back(operation);
}

// Non-personalised adverts only, on every request.
engine::AdRequest nonPersonalisedRequest() { return engine::AdRequest{{{"npa", "1"}}}; }

// The full-screen ad unit of the game just finished; `previous` when no game type is set.
std::string gameOverAdUnit(const RunState& run, const std::string& previous) {
  const bool match3 = run.Global_Match3_Bool;
  if (run.Global_BrickInv_Game_Bool)
    return match3 ? build_settings::kAdGameOverBrickMatch3 : build_settings::kAdGameOverBrick;
  if (run.Global_Block_8_8_Game_Bool || run.Global_Block_10_10_Game_Bool ||
      run.Global_Block_12_12_Game_Bool)
    return match3 ? build_settings::kAdGameOverBlockMatch3 : build_settings::kAdGameOverBlock;
  return previous;
}

// Leaves the advert's screen a frame after it closed, not from inside the SDK's event.
engine::Task loadGameOverNextFrame(engine::Engine& engine) {
  co_await engine::NextFrame{};
  engine.loadScene(scenes::kGameOver);
}

}  // namespace

void AdController::InitializeAppId() {
  record(engine(), "InitializeAppId");
  engine().ads().initialize(build_settings::kAdsAppId, [] {});
}

void AdController::LoadBannerV_Block() {
  record(engine(), "LoadBannerV_Block");
  loadBanner(build_settings::kAdBannerBlock, engine::BannerPosition::Bottom, false);
}

void AdController::LoadBannerV_Brick() {
  record(engine(), "LoadBannerV_Brick");
  loadBanner(build_settings::kAdBannerBrick, engine::BannerPosition::Top, true);
}

void AdController::ShowBannerV() {
  record(engine(), "ShowBannerV");
  if (bannerVBool) engine().ads().showBanner(bannerV);
}

void AdController::HideBannerV() {
  record(engine(), "HideBannerV");
  if (bannerVBool) engine().ads().hideBanner(bannerV);
}

void AdController::DestroyBannerV_Block() {
  record(engine(), "DestroyBannerV_Block");
  destroyBanner();
}

void AdController::DestroyBannerV_Brick() {
  record(engine(), "DestroyBannerV_Brick");
  destroyBanner();
}

void AdController::LoadBannerGameOver() {
  record(engine(), "LoadBannerGameOver");
  bannerGameOver = gameOverAdUnit(runState(engine()), bannerGameOver);
  engine::AdsSdk& ads = engine().ads();
  // A previous advert is left to its scene; only the new one reaches the handlers.
  const engine::AdHandle advert = ads.createInterstitial(bannerGameOver);
  interstitial = advert;
  engine::Ref<AdController> self(this);
  ads.setInterstitialEvents(
      advert, engine::InterstitialEvents{
                  [self, advert] {
                    if (self && self->interstitial == advert) self->HandleOnClickCloseBannerGameOver();
                  },
                  [self, advert](const std::string& message) {
                    if (self && self->interstitial == advert)
                      self->HandleOnAdFailedToLoadBannerGameOver(message);
                  }});
  ads.loadInterstitial(advert, nonPersonalisedRequest());
}

void AdController::ShowBannerGameOver() {
  record(engine(), "ShowBannerGameOver");
  if (interstitial != 0 && engine().ads().isLoaded(interstitial)) {
    engine().ads().showInterstitial(interstitial);
    return;
  }
  engine().loadScene(scenes::kGameOver);
}

void AdController::DestroyBannerGameOver() {
  record(engine(), "DestroyBannerGameOver");
  if (interstitial == 0) return;
  engine().ads().setInterstitialEvents(interstitial, {});
  engine().ads().destroyInterstitial(interstitial);
  interstitial = 0;
}

void AdController::HandleOnAdFailedToLoadBannerV(const std::string& message) {
  engine().log("Banner failed to load: " + message);
}

void AdController::HandleOnClickCloseBannerGameOver() {
  DestroyBannerGameOver();
  startSequence(loadGameOverNextFrame(engine()));
}

void AdController::HandleOnAdFailedToLoadBannerGameOver(const std::string& message) {
  engine().log("Interstitial failed to load: " + message);
  DestroyBannerGameOver();
}

std::vector<std::string> AdController::TakeCalls(engine::Engine& engine) {
  return std::exchange(runState(engine).adControllerCalls, {});
}

void AdController::loadBanner(const std::string& adUnit, engine::BannerPosition position,
                              bool withOpened) {
  if (bannerVBool) return;  // one banner at a time
  engine::AdsSdk& ads = engine().ads();
  const engine::AdHandle banner = ads.createBanner(adUnit, position);
  bannerV = banner;
  engine::Ref<AdController> self(this);
  engine::BannerEvents events;
  events.failedToLoad = [self, banner](const std::string& message) {
    if (self && self->bannerV == banner) self->HandleOnAdFailedToLoadBannerV(message);
  };
  // The brick banner listens for its opening but has nothing to do then.
  if (withOpened) events.opened = [] {};
  ads.setBannerEvents(banner, std::move(events));
  // Set before the load, and kept if the load fails: the banner counts as there either way.
  bannerVBool = true;
  ads.loadBanner(banner, nonPersonalisedRequest());
}

void AdController::destroyBanner() {
  if (bannerV == 0 || !bannerVBool) return;
  engine().ads().setBannerEvents(bannerV, {});
  engine().ads().destroyBanner(bannerV);
  bannerV = 0;
  bannerVBool = false;
}

}  // namespace game
