// The main menu's start-up, each time the scene comes up: the terms menu until the player has
// agreed, the advertising SDK once they have, and the defaults of a fresh launch.
//
// Three steps act only while the app has run less than 20 seconds of real time, so they run
// when the main menu opens as the app starts and not when the player comes back to it later:
// the SDK's start (when agreed earlier), sound off and the Classic difficulty. The game choice
// is cleared on every return.
//
// No launch counter: nothing in the game would read one.
#pragma once

#include "engine/core/component.h"
#include "game/ads/ad_controller.h"
#include "game/modes/game_mode.h"

namespace game {

class StartGameController : public engine::Component {
 public:
  // Real time since app start below which the main menu counts as the app's first screen.
  static constexpr double kStartUpSeconds = 20.0;

  engine::Ref<AdController> adController;  // the scene's, found on creation
  engine::Ref<GameMode> gameMode;          // the scene's, found on creation
  engine::ObjectRef Start_Game_Terms_Menu;  // the terms menu, hidden in the scene

  // Finds the controllers and shows the terms menu while the player has not agreed.
  void awake() override;
  // The launch defaults, the game reset, then the sound button's picture to match and the
  // stored Symbols choice.
  void start() override;
  // Starts the advertising SDK at the end of this frame, unconditionally (the agree button).
  void Initialize_AppId_InAgreement();

 private:
  void Check_Agreement_On_Start();
  void Initialize_AppId_InStart();
  void Initialize_Sound_InStart();
  void Initialize_GameMode_Classic_Easy_Hard_InStart();
  void Show_Sound_Button_State();
  bool withinStartUp() const;
};

}  // namespace game
