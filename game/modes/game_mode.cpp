/*
 * Writes the mode flags and turns them into a scene name, a scene load and a best-score key. The
 * setters go through two helpers that assign a whole group at once, so choosing one flag drops its
 * siblings. The flags are static, so a change made through one GameMode object is seen at once by
 * the free functions below. A restart needs a type flag set beforehand, because without one no
 * scene is requested.
 */
#include "game/modes/game_mode.h"

#include "engine/engine.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {
// The order is brick, 8 x 8, 10 x 10, 12 x 12. All four are plain bools, so a swapped pair still
// compiles.
void setGameType(bool brick, bool block8, bool block10, bool block12) {
  GameMode::Global_BrickInv_Game_Bool = brick;
  GameMode::Global_Block_8_8_Game_Bool = block8;
  GameMode::Global_Block_10_10_Game_Bool = block10;
  GameMode::Global_Block_12_12_Game_Bool = block12;
}

void setDifficulty(bool classic, bool easy, bool hard) {
  GameMode::Global_Classic_Bool = classic;
  GameMode::Global_Easy_Bool = easy;
  GameMode::Global_Hard_Bool = hard;
}
}  // namespace

void GameMode::Set_BrickInv_Game_Global_State() { setGameType(true, false, false, false); }
void GameMode::Set_Block_8_8_Game_Global_State() { setGameType(false, true, false, false); }
void GameMode::Set_Block_10_10_Game_Global_State() { setGameType(false, false, true, false); }
void GameMode::Set_Block_12_12_Game_Global_State() { setGameType(false, false, false, true); }

void GameMode::Set_Classic_State() { setDifficulty(true, false, false); }
void GameMode::Set_Easy_State() { setDifficulty(false, true, false); }
void GameMode::Set_Hard_State() { setDifficulty(false, false, true); }

void GameMode::Marker_Move_to_Mode_Position() {
  engine::GameObject* marker = GameMode_marker.get();
  if (!marker) return;
  // The tests are independent, so with several flags true the last move wins, and with none the
  // marker stays where it is.
  if (Global_Classic_Bool) marker->setPosition(Marker_Position_Classic);
  if (Global_Easy_Bool) marker->setPosition(Marker_Position_Easy);
  if (Global_Hard_Bool) marker->setPosition(Marker_Position_Hard);
}

void GameMode::Marker_Move_to_Spawn_Position() {
  if (engine::GameObject* marker = GameMode_marker.get()) marker->setPosition(Marker_Position_Spawn);
}

void GameMode::Check_Error_Game_Mode_Classic_Easy_Hard() {
  bool none = !Global_Classic_Bool && !Global_Easy_Bool && !Global_Hard_Bool;
  bool all = Global_Classic_Bool && Global_Easy_Bool && Global_Hard_Bool;
  if (none || all) Set_Classic_State();
}

// Clears the difficulty as well, so the deal tables select nothing until a difficulty is set
// again.
void GameMode::ResetAllFlags() {
  setGameType(false, false, false, false);
  Global_Match3_Bool = false;
  setDifficulty(false, false, false);
}

void Set_Global_GameMode_To_False() {
  setGameType(false, false, false, false);
  GameMode::Global_Match3_Bool = false;
}

void Check_Error_Global_Game_Mode() {
  // Each bool counts as 0 or 1, so the sum is the number of type flags set, from 0 to 4.
  int set = GameMode::Global_BrickInv_Game_Bool + GameMode::Global_Block_8_8_Game_Bool +
            GameMode::Global_Block_10_10_Game_Bool + GameMode::Global_Block_12_12_Game_Bool;
  if (set == 0 || set == 4) {
    setGameType(false, false, true, false);
    // A leftover variant flag would send the fallback game's best to the Match3 key instead of
    // Block_10_10_HiScore.
    GameMode::Global_Match3_Bool = false;
  }
}

// The first true flag wins here, but the last one in Choose_Game_For_Restart; the two agree as
// long as at most one is set.
std::string CurrentGameSceneName() {
  if (GameMode::Global_BrickInv_Game_Bool) return scenes::kBrickInv_12_18;
  if (GameMode::Global_Block_8_8_Game_Bool) return scenes::kBlock_8_8;
  if (GameMode::Global_Block_10_10_Game_Bool) return scenes::kBlock_10_10;
  if (GameMode::Global_Block_12_12_Game_Bool) return scenes::kBlock_12_12;
  return "";
}

void Choose_Game_For_Restart(engine::Engine& engine) {
  // Every true flag asks for its scene; the last request of a frame is the one loaded.
  if (GameMode::Global_BrickInv_Game_Bool) engine.loadScene(scenes::kBrickInv_12_18);
  if (GameMode::Global_Block_8_8_Game_Bool) engine.loadScene(scenes::kBlock_8_8);
  if (GameMode::Global_Block_10_10_Game_Bool) engine.loadScene(scenes::kBlock_10_10);
  if (GameMode::Global_Block_12_12_Game_Bool) engine.loadScene(scenes::kBlock_12_12);
}

std::string BestScoreKey() {
  std::string scene = CurrentGameSceneName();
  // Without this exit the key would be a bare suffix such as "_HiScore", tied to no game.
  if (scene.empty()) return "";
  return scene + (GameMode::Global_Match3_Bool ? keys::kMatch3BestSuffix : keys::kPlainBestSuffix);
}

}  // namespace game
