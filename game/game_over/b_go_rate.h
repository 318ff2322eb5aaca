// The rate button: counts that the player went to rate the game (which ends the retry
// button's rating requests) and opens the game's page in the store.
#pragma once

#include <string>

#include "build_settings.h"
#include "game/menus/push_button.h"

namespace game {

class B_GO_Rate : public PushButton {
 public:
  // The store app's page of the game.
  std::string ANDROID_RATE_URL = build_settings::kStoreAppUrl;

 protected:
  void onButtonClick() override;
};

}  // namespace game
