/*
 * Exposes the run state to the automation protocol by name, along with the kept games and the
 * advert calls. One table serves both setting and dumping the flags, so each name that can be set
 * also appears in the dump.
 */
#include "game/automation/game_state.h"

#include <utility>

#include "game/ads/ad_controller.h"
#include "game/kept/kept_games.h"
#include "game/modes/run_state.h"

namespace game::automation {

namespace {
// Holds which member of RunState is meant, not a value, so one constant table works for the run
// state of whichever engine is passed.
struct NamedFlag {
  const char* name;
  bool RunState::*flag;
};
const NamedFlag kFlags[] = {
    {"Global_BrickInv_Game_Bool", &RunState::Global_BrickInv_Game_Bool},
    {"Global_Block_8_8_Game_Bool", &RunState::Global_Block_8_8_Game_Bool},
    {"Global_Block_10_10_Game_Bool", &RunState::Global_Block_10_10_Game_Bool},
    {"Global_Block_12_12_Game_Bool", &RunState::Global_Block_12_12_Game_Bool},
    {"Global_Match3_Bool", &RunState::Global_Match3_Bool},
    {"Global_Classic_Bool", &RunState::Global_Classic_Bool},
    {"Global_Easy_Bool", &RunState::Global_Easy_Bool},
    {"Global_Hard_Bool", &RunState::Global_Hard_Bool},
    {"isSound", &RunState::isSound},
};
}  // namespace

bool setFlag(engine::Engine& engine, const std::string& name, bool value) {
  for (const NamedFlag& f : kFlags)
    if (name == f.name) {
      // Only the named flag changes. Setting the 10_10 flag while 8_8 is true leaves both true,
      // and the block game's set-up then picks 8_8.
      runState(engine).*f.flag = value;
      return true;
    }
  return false;
}

engine::DumpValue flags(engine::Engine& engine) {
  engine::DumpValue out = engine::DumpValue::record();
  for (const NamedFlag& f : kFlags) out.set(f.name, runState(engine).*f.flag);
  return out;
}

engine::DumpValue saved(engine::Engine& engine) {
  engine::DumpValue out = engine::DumpValue::record();
  for (const PlayMode& mode : PlayModes())
    if (std::optional<KeptGameSummary> kept = PeekKeptGame(engine, mode.key))
      out.set(mode.key, engine::DumpValue::record().set("difficulty", kept->difficulty).set("score", kept->score));
  return out;
}

// Taking the calls clears them, so each is reported once. They are recorded only while the engine
// records for automation; otherwise the list is empty.
engine::DumpValue takeAdControllerCalls(engine::Engine& engine) {
  engine::DumpValue calls = engine::DumpValue::list();
  for (std::string& call : AdController::TakeCalls(engine)) calls.add(std::move(call));
  return calls;
}

}  // namespace game::automation
