#include "game/menus/b_play.h"

#include <string_view>

#include "engine/engine.h"
#include "game/modes/game_mode.h"
#include "game/modes/scene_names.h"

namespace game {

namespace {

struct ModeButton {
  std::string_view name;
  bool match3;
  const char* scene;
};

// The plain twin and the Match3 twin of each game open the same scene.
constexpr ModeButton kModeButtons[] = {
    {"b_play_brickInv_gr", false, scenes::kBrickInv_12_18},
    {"b_play_block_8_8_gr", false, scenes::kBlock_8_8},
    {"b_play_block_10_10_gr", false, scenes::kBlock_10_10},
    {"b_play_block_12_12_gr", false, scenes::kBlock_12_12},
    {"b_play_brickInv_match3_gr", true, scenes::kBrickInv_12_18},
    {"b_play_block_8_8_match3_gr", true, scenes::kBlock_8_8},
    {"b_play_block_10_10_match3_gr", true, scenes::kBlock_10_10},
    {"b_play_block_12_12_match3_gr", true, scenes::kBlock_12_12},
};

}  // namespace

void B_Play::onButtonClick() {
  for (const ModeButton& button : kModeButtons) {
    if (gameObject().name() != button.name) continue;
    GameMode::Global_Match3_Bool = button.match3;
    engine().loadScene(button.scene);
  }
}

}  // namespace game
