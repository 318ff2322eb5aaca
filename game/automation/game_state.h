// The game's side of the automation protocol: its flags by name, and the parts of the state
// dump that only the game knows (the flags, the boards, the pieces).
#pragma once

#include <string>

#include "engine/core/dump_value.h"

namespace engine {
class Engine;
}

namespace game::automation {

// Sets one of the eight mode flags or "isSound" of the run state; false for an unknown name.
bool setFlag(engine::Engine& engine, const std::string& name, bool value);
// {"Global_BrickInv_Game_Bool": bool, ..., "isSound": bool}
engine::DumpValue flags(engine::Engine& engine);
// The board array, the block game and the brick game of the current scene; each null when the
// scene has none.
engine::DumpValue board(engine::Engine& engine);
engine::DumpValue block(engine::Engine& engine);
engine::DumpValue brick(engine::Engine& engine);
// The kept games: {mode: {"difficulty", "score"}} for each slot holding a game that can be
// continued (read only: a damaged one is left to the main menu to drop).
engine::DumpValue saved(engine::Engine& engine);
// {mode key: {"played", "best", "total", "average", "cleared", "seconds", "recent": [scores,
// oldest first]}} for every mode finished at least once, keyed as its best-score key less
// "_HiScore" ("Block_8_8", "BrickInv_12_18_Match3", ...).
engine::DumpValue statistics(engine::Engine& engine);
// Today's daily game and the daily record: {"date": "YYYY-MM-DD", "mode", "difficulty", "result":
// today's result or null, "streak", "playing": the date of the daily game being played or null,
// "practice": whether that game is practice (its date had a result before it ended), "dealt": the pieces that
// game has dealt since it started or was continued}.
engine::DumpValue daily(engine::Engine& engine);
// The advertising controller's operations since the last call, in order.
engine::DumpValue takeAdControllerCalls(engine::Engine& engine);

}  // namespace game::automation
