// The eight modes of play: each game type with its variant, keyed by its best-score key less
// "_HiScore" ("Block_8_8", "BrickInv_12_18_Match3", ...). The three difficulties share a mode, as
// they share its best score, its kept game and its statistics.
#pragma once

#include <span>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

struct PlayMode {
  const char* key;    // e.g. "Block_10_10_Match3"
  const char* scene;  // the game's scene
  const char* game;   // the game as the player knows it: "8 x 8", "Ascendo"
  bool match3;
  int boardSize;  // the block game's board; 0 for Ascendo
};

// The variant as the player reads it: "Plain" or "Match3" ("Classic" is a difficulty's name).
const char* VariantName(bool match3);

// The block boards from the smallest, then Ascendo; each plain, then Match3.
std::span<const PlayMode> PlayModes();
// The mode of that key, or nullptr.
const PlayMode* PlayModeNamed(std::string_view key);
// The mode of the game type and variant the flags name, or nullptr when they name no game type.
const PlayMode* CurrentPlayMode(engine::Engine& engine);

}  // namespace game
