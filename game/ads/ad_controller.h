// The game's one contact with the advertising SDK: the SDK's start once the player has agreed,
// the banner under the block puzzle, and the full-screen advert between the end of a game and
// the game over scene. Every request asks for non-personalised adverts ("npa" = "1").
//
// The SDK's events reach the handlers at the start of a later frame; by then the scene may
// have gone, so each advert's handlers hold a checked reference to the controller and do
// nothing once it is gone. Only the controller's current advert speaks to it: an advert it has
// replaced or dropped is ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/ads_sdk.h"

namespace game {

class AdController : public engine::Component {
 public:
  engine::AdHandle bannerV = 0;       // the current banner; 0 when none
  bool bannerVBool = false;           // true from the banner's load request until it is destroyed
  engine::AdHandle interstitial = 0;  // the current full-screen advert; 0 when none
  std::string bannerGameOver;         // the full-screen ad unit chosen last; "" at first

  // Starts the SDK (once the player has agreed to the privacy terms).
  void InitializeAppId();
  // Requests the block game's banner at the bottom of the screen, unless one is already there.
  void LoadBannerV_Block();
  // Requests a brick game banner at the top of the screen, unless one is already there.
  void LoadBannerV_Brick();
  // Shows the banner again, if one has been requested.
  void ShowBannerV();
  // Hides the banner, if one has been requested.
  void HideBannerV();
  // Destroys the block game's banner, if there is one.
  void DestroyBannerV_Block();
  // Destroys the brick game's banner, if there is one.
  void DestroyBannerV_Brick();
  // Requests the full-screen advert that fits the game just finished.
  void LoadBannerGameOver();
  // Shows the full-screen advert if it has loaded; otherwise goes to the game over scene now.
  void ShowBannerGameOver();
  // Destroys the full-screen advert and forgets it, if there is one.
  void DestroyBannerGameOver();

  // The banner could not load: logged; the banner still counts as there.
  void HandleOnAdFailedToLoadBannerV(const std::string& message);
  // The player closed the full-screen advert: drop it, then the game over scene a frame later.
  void HandleOnClickCloseBannerGameOver();
  // The full-screen advert could not load: logged and dropped, so the game over scene comes
  // without it.
  void HandleOnAdFailedToLoadBannerGameOver(const std::string& message);

  // The operations called on any controller of `engine` since the last call, oldest first;
  // clears them.
  static std::vector<std::string> TakeCalls(engine::Engine& engine);

 private:
  void loadBanner(const std::string& adUnit, engine::BannerPosition position, bool withOpened);
  void destroyBanner();
};

}  // namespace game
