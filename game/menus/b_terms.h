// The privacy buttons: "b_privacy_app_gr" and "b_privacy_gr" open the app's privacy policy,
// "b_privacy_google_gr" the advertising partners' policy, and "b_agree_gr" records the
// player's agreement, closes the terms menu and starts the advertising SDK.
#pragma once

#include <string>

#include "build_settings.h"
#include "game/menus/push_button.h"
#include "game/modes/start_game_controller.h"

namespace game {

class B_Terms : public PushButton {
 public:
  std::string POLICY_APP_URL = build_settings::kPolicyAppUrl;
  std::string POLICY_GOOGLE_URL = build_settings::kPolicyAdsUrl;
  engine::Ref<StartGameController> startGameController;  // found when the button is created

  // Finds the scene's StartGameController.
  void awake() override;

 protected:
  // Opens a policy page or records the agreement, by this button's name.
  void onButtonClick() override;

 private:
  void Agree();
};

}  // namespace game
