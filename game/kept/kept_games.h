// Unfinished games, kept in the settings store so that closing, killing or reloading the app
// loses none: one slot per game type and variant (its mode, the best-score key less
// "_HiScore": "Block_8_8", "Block_10_10_Match3", "BrickInv_12_18", ...), each holding the text
// record of its game as it last stood still, and the slot kept last, which the main menu offers
// to continue. A slot is emptied when its game ends; a new game of that mode takes it over at
// its first save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kept/kept_block_game.h"

namespace engine {
class Engine;
}

namespace game {

struct KeptGameMode {
  const char* mode;  // e.g. "Block_10_10_Match3"
  const char* scene;
  bool match3;
  int boardSize;  // the block game's board; 0 for the brick game
};

// The eight modes, in the main menu's order.
const std::vector<KeptGameMode>& KeptGameModes();
const KeptGameMode* KeptGameModeNamed(std::string_view mode);
// The mode of the run state's game type and variant; "" when no game type is set.
std::string CurrentKeptGameMode(engine::Engine& engine);

// Stores `record` in the mode's slot and makes it the slot kept last.
void KeepGame(engine::Engine& engine, const std::string& mode, const std::string& record);
// Empties the mode's slot.
void DropKeptGame(engine::Engine& engine, const std::string& mode);
// The mode's record; "" when the slot holds no game.
std::string KeptGameRecord(engine::Engine& engine, const std::string& mode);
// The mode kept last, while its slot holds a game; "" otherwise.
std::string LastKeptGameMode(engine::Engine& engine);

// What a block record must agree with to be continued here on a board of that size.
KeptBlockRules BlockRulesOn(engine::Engine& engine, int boardSize);

// What the main menu and the automation dump say of a kept game.
struct KeptGameSummary {
  std::string mode;
  std::string difficulty;  // "Classic", "Easy" or "Hard"
  int score = 0;
};
// The mode's kept game, read; nullopt when its slot is empty, or holds a record that cannot be
// continued, which is then dropped with one message naming the slot.
std::optional<KeptGameSummary> ReadKeptGame(engine::Engine& engine, const std::string& mode);
// The same, reading only: a record that cannot be continued is left as it is.
std::optional<KeptGameSummary> PeekKeptGame(engine::Engine& engine, const std::string& mode);
// Keeps the game of the scene as it stands (leaving it for the main menu), if it stands still.
void KeepGameInPlay(engine::Engine& engine);

// Chooses the kept game's type, variant and difficulty, asks its scene to continue it, and
// loads that scene.
void ContinueKeptGame(engine::Engine& engine, const KeptGameSummary& kept);

}  // namespace game
