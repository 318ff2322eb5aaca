/*
 * Writes the run state's flags for game type, variant and difficulty, and derives from them the
 * scene to load, the best-score key and the marker's place. Setters go through two helpers that
 * write a whole group at once, so choosing one member clears the others. Readers take the flags as
 * they stand, and the two fallbacks fill in a default where nothing was chosen.
 */
#include "game/modes/game_mode.h"

#include "engine/engine.h"
#include "game/modes/play_modes.h"
#include "game/modes/run_state.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {
// Assigns all four flags, so no earlier game type can stay set beside the new one. The arguments
// are positional: brick, 8, 10, 12.
void setGameType(RunState& run, bool brick, bool block8, bool block10, bool block12) {
  run.Global_BrickInv_Game_Bool = brick;
  run.Global_Block_8_8_Game_Bool = block8;
  run.Global_Block_10_10_Game_Bool = block10;
  run.Global_Block_12_12_Game_Bool = block12;
}

void setDifficulty(RunState& run, bool classic, bool easy, bool hard) {
  run.Global_Classic_Bool = classic;
  run.Global_Easy_Bool = easy;
  run.Global_Hard_Bool = hard;
}
}  // namespace

void GameMode::Set_BrickInv_Game_Global_State() { setGameType(runState(engine()), true, false, false, false); }
void GameMode::Set_Block_8_8_Game_Global_State() { setGameType(runState(engine()), false, true, false, false); }
void GameMode::Set_Block_10_10_Game_Global_State() { setGameType(runState(engine()), false, false, true, false); }
void GameMode::Set_Block_12_12_Game_Global_State() { setGameType(runState(engine()), false, false, false, true); }

// These change only the flags; the marker stays where it is until Marker_Move_to_Mode_Position is
// called.
void GameMode::Set_Classic_State() { setDifficulty(runState(engine()), true, false, false); }
void GameMode::Set_Easy_State() { setDifficulty(runState(engine()), false, true, false); }
void GameMode::Set_Hard_State() { setDifficulty(runState(engine()), false, false, true); }

// The tests are independent, so with several flags set the last move stands, Hard over Easy over
// Classic. With none set the marker does not move.
void GameMode::Marker_Move_to_Mode_Position() {
  engine::GameObject* marker = GameMode_marker.get();
  if (!marker) return;
  const RunState& run = runState(engine());
  if (run.Global_Classic_Bool) marker->setPosition(Marker_Position_Classic);
  if (run.Global_Easy_Bool) marker->setPosition(Marker_Position_Easy);
  if (run.Global_Hard_Bool) marker->setPosition(Marker_Position_Hard);
}

void GameMode::Marker_Move_to_Spawn_Position() {
  if (engine::GameObject* marker = GameMode_marker.get()) marker->setPosition(Marker_Position_Spawn);
}

void GameMode::Check_Error_Game_Mode_Classic_Easy_Hard() {
  const RunState& run = runState(engine());
  // Two flags out of three count as neither none nor all, so such a state passes unchanged.
  bool none = !run.Global_Classic_Bool && !run.Global_Easy_Bool && !run.Global_Hard_Bool;
  bool all = run.Global_Classic_Bool && run.Global_Easy_Bool && run.Global_Hard_Bool;
  if (none || all) Set_Classic_State();
}

void Set_Global_GameMode_To_False(engine::Engine& engine) {
  RunState& run = runState(engine);
  setGameType(run, false, false, false, false);
  run.Global_Match3_Bool = false;
}

// Works on the run state alone and needs no GameMode in the scene. A difficulty other than the
// three exact names clears all three flags, which the difficulty fallback would then turn into
// Classic.
void ChooseModeToPlay(RunState& run, const PlayMode& mode, const std::string& difficulty) {
  // Held as a std::string so that the comparisons below go by characters.
  const std::string scene = mode.scene;
  setGameType(run, scene == scenes::kBrickInv_12_18, scene == scenes::kBlock_8_8, scene == scenes::kBlock_10_10,
              scene == scenes::kBlock_12_12);
  run.Global_Match3_Bool = mode.match3;
  setDifficulty(run, difficulty == "Classic", difficulty == "Easy", difficulty == "Hard");
}

void Check_Error_Global_Game_Mode(engine::Engine& engine) {
  RunState& run = runState(engine);
  // Each bool adds 0 or 1, so the sum is the number of types set, from 0 to 4.
  int set = run.Global_BrickInv_Game_Bool + run.Global_Block_8_8_Game_Bool + run.Global_Block_10_10_Game_Bool +
            run.Global_Block_12_12_Game_Bool;
  if (set == 0 || set == 4) {
    setGameType(run, false, false, true, false);
    // The variant is cleared too, so the fallback gives the plain game even if Match3 was chosen.
    run.Global_Match3_Bool = false;
  }
}

std::string CurrentGameSceneName(engine::Engine& engine) {
  const RunState& run = runState(engine);
  if (run.Global_BrickInv_Game_Bool) return scenes::kBrickInv_12_18;
  if (run.Global_Block_8_8_Game_Bool) return scenes::kBlock_8_8;
  if (run.Global_Block_10_10_Game_Bool) return scenes::kBlock_10_10;
  if (run.Global_Block_12_12_Game_Bool) return scenes::kBlock_12_12;
  return "";
}

// Requests nothing when no flag is set. With two set, the later scene in this order would win,
// while CurrentGameSceneName returns the earlier one; they agree only while a single type is set.
void Choose_Game_For_Restart(engine::Engine& engine) {
  // Every true flag asks for its scene; the last request of a frame is the one loaded.
  const RunState& run = runState(engine);
  if (run.Global_BrickInv_Game_Bool) engine.loadScene(scenes::kBrickInv_12_18);
  if (run.Global_Block_8_8_Game_Bool) engine.loadScene(scenes::kBlock_8_8);
  if (run.Global_Block_10_10_Game_Bool) engine.loadScene(scenes::kBlock_10_10);
  if (run.Global_Block_12_12_Game_Bool) engine.loadScene(scenes::kBlock_12_12);
}

std::string BestScoreKey(engine::Engine& engine) {
  std::string scene = CurrentGameSceneName(engine);
  // Without this, a missing type would yield a bare suffix as the key, shared by no real game.
  if (scene.empty()) return "";
  return scene + (runState(engine).Global_Match3_Bool ? keys::kMatch3BestSuffix : keys::kPlainBestSuffix);
}

}  // namespace game
