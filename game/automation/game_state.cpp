/*
 * Gives the automation protocol named access to static game switches and drains the advertising
 * controller's call log. Reading and writing flags both go through a single table of names and
 * pointers, so a flag added there is at once settable and dumped.
 */
#include "game/automation/game_state.h"

#include <utility>

#include "game/ads/ad_controller.h"
#include "game/modes/game_mode.h"
#include "game/sound/sound_controller.h"

namespace game::automation {

namespace {
struct NamedFlag {
  const char* name;
  bool* flag;
};
const NamedFlag kFlags[] = {
    {"Global_BrickInv_Game_Bool", &GameMode::Global_BrickInv_Game_Bool},
    {"Global_Block_8_8_Game_Bool", &GameMode::Global_Block_8_8_Game_Bool},
    {"Global_Block_10_10_Game_Bool", &GameMode::Global_Block_10_10_Game_Bool},
    {"Global_Block_12_12_Game_Bool", &GameMode::Global_Block_12_12_Game_Bool},
    {"Global_Match3_Bool", &GameMode::Global_Match3_Bool},
    {"Global_Classic_Bool", &GameMode::Global_Classic_Bool},
    {"Global_Easy_Bool", &GameMode::Global_Easy_Bool},
    {"Global_Hard_Bool", &GameMode::Global_Hard_Bool},
    {"isSound", &SoundController::isSound},
};
}  // namespace

// Writes the named flag alone and leaves the others as they are: turning on one board flag doesn't
// turn off another. An unknown name changes nothing.
bool setFlag(const std::string& name, bool value) {
  for (const NamedFlag& f : kFlags)
    if (name == f.name) {
      *f.flag = value;
      return true;
    }
  return false;
}

engine::DumpValue flags() {
  engine::DumpValue out = engine::DumpValue::record();
  for (const NamedFlag& f : kFlags) out.set(f.name, *f.flag);
  return out;
}

engine::DumpValue takeAdControllerCalls() {
  engine::DumpValue calls = engine::DumpValue::list();
  // Taking the calls also clears them, so a second dump with no operation in between gets an empty
  // list. The strings may be moved out because the returned vector belongs to this loop.
  for (std::string& call : AdController::TakeCalls()) calls.add(std::move(call));
  return calls;
}

}  // namespace game::automation
