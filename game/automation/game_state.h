// The game's side of the automation protocol: its flags by name, and the parts of the state
// dump that only the game knows (the flags, the boards, the pieces).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game::automation {

// Sets one of the eight mode flags or "isSound"; false for an unknown name.
bool setFlag(const std::string& name, bool value);
// {"Global_BrickInv_Game_Bool": bool, ..., "isSound": bool}
nlohmann::json flags();
// The board array, the block game and the brick game of the current scene; each null when the
// scene has none.
nlohmann::json board(engine::Engine& engine);
nlohmann::json block(engine::Engine& engine);
nlohmann::json brick(engine::Engine& engine);
// The advertising controller's operations since the last call, in order.
nlohmann::json takeAdControllerCalls();

}  // namespace game::automation
