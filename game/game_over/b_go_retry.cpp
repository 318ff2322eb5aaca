#include "game/game_over/b_go_retry.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {
// Retries already made when the next one brings up the rating request instead: the 3rd, 8th,
// 14th, 21st and 29th retry, spaced wider as the player keeps playing.
constexpr std::array<int, 5> kRateRequestAfter{2, 7, 13, 20, 28};
}  // namespace

void B_GO_Retry::beforePress() { ratePushCount = engine().settings().getInt(keys::kRateCount); }

void B_GO_Retry::onButtonClick() {
  const int retriesBefore = runState(engine()).retryPushCount++;
  Check_Error_Global_Game_Mode(engine());
  const bool askToRate = ratePushCount == 0 &&
                         std::find(kRateRequestAfter.begin(), kRateRequestAfter.end(), retriesBefore) !=
                             kRateRequestAfter.end();
  if (askToRate) engine().loadScene(scenes::kRateMenu);
  else Choose_Game_For_Restart(engine());
}

}  // namespace game
