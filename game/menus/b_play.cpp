/*
 * Turns a button's object name into a variant flag and a scene through one fixed table, which
 * ModeBest also searches to find the mode it stands in.
 */
#include "game/menus/b_play.h"

#include "engine/engine.h"
#include "game/modes/scene_names.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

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

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const ModeButton* ModeButtonNamed(std::string_view name) {
  for (const ModeButton& button : kModeButtons)
    if (button.name == name) return &button;
  return nullptr;
}

void B_Play::onButtonClick() {
  // With the name "b_play_block_8_8_match3_gr" the flag becomes true and kBlock_8_8 is loaded; an
  // unlisted name changes neither.
  if (const ModeButton* button = ModeButtonNamed(gameObject().name())) {
    runState(engine()).Global_Match3_Bool = button->match3;
    engine().loadScene(button->scene);
  }
}

}  // namespace game
