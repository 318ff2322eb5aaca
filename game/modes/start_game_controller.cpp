/*
 * Prepares the main menu in two steps: awake finds the scene's controllers, and start then uses
 * them. Both read the stored agreement count, which decides between the terms menu and the SDK.
 * The sound and Symbols choices go into the run state, which outlasts the scene.
 */
#include "game/modes/start_game_controller.h"

#include "engine/engine.h"
#include "game/menus/b_sound.h"
#include "game/modes/settings_keys.h"
#include "game/modes/run_state.h"
#include "game/sound/sound_buttons.h"
#include "game/daily/daily_game.h"

namespace game {

namespace {

// The SDK starts after the scene's other start-up work of the frame.
engine::Task initializeAppIdAtEndOfFrame(engine::Ref<AdController> adController) {
  co_await engine::EndOfFrame{};
  // Tested after the wait, at the moment of use; a scene without a controller skips the call.
  if (adController) adController->InitializeAppId();
}

}  // namespace

void StartGameController::awake() {
  adController = world().findObjectOfType<AdController>();
  gameMode = world().findObjectOfType<GameMode>();
  Check_Agreement_On_Start();
}

void StartGameController::start() {
  Initialize_AppId_InStart();
  Initialize_Sound_InStart();
  Set_Global_GameMode_To_False(engine());
  LeaveDailyPlay(engine());
  FinishEarlierDailyGame(engine());
  Initialize_GameMode_Classic_Easy_Hard_InStart();
  // Must follow the sound reset, so that the button's face shows the value just set.
  Show_Sound_Button_State();
  // The Symbols choice lasts across launches; its switch lives in the settings panel, which
  // may never be opened this run.
  runState(engine()).symbolsShown = engine().settings().getInt(keys::kSymbolsOn) != 0;
}

void StartGameController::Initialize_AppId_InAgreement() {
  startSequence(initializeAppIdAtEndOfFrame(adController));
}

void StartGameController::Check_Agreement_On_Start() {
  if (engine().settings().getInt(keys::kAgreeCount) == 0 && Start_Game_Terms_Menu)
    Start_Game_Terms_Menu->setActive(true);
}

// With a count of 0 nothing starts here; the agree button calls Initialize_AppId_InAgreement
// itself.
void StartGameController::Initialize_AppId_InStart() {
  if (withinStartUp() && engine().settings().getInt(keys::kAgreeCount) != 0)
    Initialize_AppId_InAgreement();
}

void StartGameController::Initialize_Sound_InStart() {
  if (withinStartUp()) runState(engine()).isSound = false;
}

void StartGameController::Initialize_GameMode_Classic_Easy_Hard_InStart() {
  if (withinStartUp() && gameMode) gameMode->Set_Classic_State();
}

void StartGameController::Show_Sound_Button_State() {
  B_Sound* button = world().findObjectOfType<B_Sound>();
  if (!button) return;
  ShowSoundButtonFace(runState(engine()).isSound, button->buttonSoundOn, button->buttonSoundOff);
}

// The limit is exclusive: 19.9 seconds still counts, 20.0 does not. Coming back to the menu within
// that time resets sound and difficulty again.
bool StartGameController::withinStartUp() const {
  return engine().time().realtimeSinceStartup < kStartUpSeconds;
}

}  // namespace game
