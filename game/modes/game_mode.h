// The player's choice of game, variant and difficulty, kept in the eight mode flags of the run
// state (run_state.h), and the difficulty marker of the mode menu.
//
// Game type: at most one of the four type flags is true; only the four type set operations,
// the main menu's reset and the game-type fallback write them. The variant flag is set only
// by the main menu's mode buttons and cleared by the reset and the fallback. Exactly one
// difficulty flag is true after any difficulty set operation; the difficulty is the player's
// last choice for the whole run of the app and is shared by all best scores.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace game {

struct PlayMode;
struct RunState;

class GameMode : public engine::Component {
 public:
  // The marker that shows the chosen difficulty in the mode menu (set in the scene).
  engine::ObjectRef GameMode_marker;
  const engine::Vec3 Marker_Position_Classic{2.85f, 13.305f, -9.5f};
  const engine::Vec3 Marker_Position_Hard{2.85f, 8.305f, -9.5f};
  const engine::Vec3 Marker_Position_Easy{2.85f, 3.305f, -9.5f};
  const engine::Vec3 Marker_Position_Spawn{7.0f, -15.0f, -9.5f};

  // Each sets its own type flag and clears the other three.
  void Set_BrickInv_Game_Global_State();
  void Set_Block_8_8_Game_Global_State();
  void Set_Block_10_10_Game_Global_State();
  void Set_Block_12_12_Game_Global_State();
  // Each sets its own difficulty flag and clears the other two.
  void Set_Classic_State();
  void Set_Easy_State();
  void Set_Hard_State();
  // Moves the marker to the place of each difficulty flag that is true (Classic, Easy, Hard).
  void Marker_Move_to_Mode_Position();
  // Parks the marker out of sight while the mode menu is closed.
  void Marker_Move_to_Spawn_Position();
  // The difficulty fallback: none or all three set → Classic; otherwise unchanged.
  void Check_Error_Game_Mode_Classic_Easy_Hard();
};

// The main menu's reset: the four type flags and the variant cleared; difficulty untouched.
void Set_Global_GameMode_To_False(engine::Engine& engine);

// Chooses the game type and variant of `mode` and the difficulty named "Classic", "Easy" or
// "Hard" (a kept game continued, a daily game), as the menus would have.
void ChooseModeToPlay(RunState& run, const PlayMode& mode, const std::string& difficulty);

// The game-type fallback: with no type flag set, or all four, the game counts as the plain
// block puzzle on 10 x 10. Any other combination is left alone.
void Check_Error_Global_Game_Mode(engine::Engine& engine);

// The scene of the first true type flag, in the order brick, 8 x 8, 10 x 10, 12 x 12; "" when
// none is set.
std::string CurrentGameSceneName(engine::Engine& engine);

// Loads the game scene of the current game type (callers run the fallback first, so exactly
// one type flag is true).
void Choose_Game_For_Restart(engine::Engine& engine);

// The stored best-score key of the current game type and variant, e.g. "Block_8_8_HiScore" or
// "BrickInv_12_18_Match3_HiScore"; "" when no type flag is set.
std::string BestScoreKey(engine::Engine& engine);

}  // namespace game
