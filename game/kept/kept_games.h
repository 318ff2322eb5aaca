// Unfinished games, kept in the settings store so that closing, killing or reloading the app
// loses none: one slot per game type and variant (its mode, the best-score key less
// "_HiScore": "Block_8_8", "Block_10_10_Match3", "BrickInv_12_18", ...), each holding the text
// record of its game as it last stood still, and the slot kept last, which the main menu offers
// to continue. A slot is emptied when its game ends; a new game of that mode takes it over at
// its first save. While a daily game is played, its own slot stands in for its mode's in every
// call below (kept_daily_game.h).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "game/kept/kept_block_game.h"
#include "game/kept/kept_brick_game.h"
#include "game/modes/play_modes.h"

namespace engine {
class Engine;
}

namespace game {

struct RunState;

// Stores `record` in the mode's slot and makes it the slot kept last.
void KeepGame(engine::Engine& engine, const std::string& mode, const std::string& record);
// Empties the mode's slot.
void DropKeptGame(engine::Engine& engine, const std::string& mode);
// The mode's record; "" when the slot holds no game.
std::string KeptGameRecord(engine::Engine& engine, const std::string& mode);
// The mode kept last, while its slot holds a game; "" otherwise.
std::string LastKeptGameMode(engine::Engine& engine);

// The difficulty a game keeps: the first of Classic, Easy and Hard that is set, as the deal
// tables read them.
std::string KeptDifficulty(const RunState& run);

// What a block record must agree with to be continued here on a board of that size, with
// `colourCount` cell pictures.
KeptBlockRules BlockRulesOn(engine::Engine& engine, int boardSize, int colourCount);
// What a brick record must agree with to be continued here, with `colourCount` cell pictures.
KeptBrickRules BrickRulesOn(engine::Engine& engine, int colourCount);

// What the main menu and the automation dump say of a kept game.
struct KeptGameSummary {
  std::string mode;
  std::string difficulty;  // "Classic", "Easy" or "Hard"
  int score = 0;
  GameTally tally;
};
// The summary of `record`, a kept game of `mode`; nullopt when it is empty or, with `problem`
// said, cannot be continued.
std::optional<KeptGameSummary> KeptGameSummaryOf(engine::Engine& engine, const std::string& mode,
                                                 const std::string& record, std::string& problem);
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

// As a game scene starts: the mode whose kept game the main menu asked it to continue, taken
// (asked once), when it is this scene's mode; "" otherwise.
std::string TakeModeToContinue(engine::Engine& engine);
// The kept game of `mode` is being continued: a daily game's line feed takes up its source where
// it stood (the game's record holds the other source).
void TakeUpKeptDeal(engine::Engine& engine, const std::string& mode);
// Drops the mode's kept game that its scene cannot continue, with one message naming the slot.
void DropUncontinuableGame(engine::Engine& engine, const std::string& mode, const std::string& problem);
// The kept game the scene is to continue, read by `read` under `rules`; nullopt when there is
// none, or when it cannot be continued (it is dropped, and a new game starts).
template <class Game, class Rules>
std::optional<Game> TakeKeptGameToContinue(engine::Engine& engine,
                                           std::variant<Game, std::string> (*read)(const std::string&, const Rules&),
                                           const Rules& rules) {
  const std::string mode = TakeModeToContinue(engine);
  if (mode.empty()) return std::nullopt;
  std::variant<Game, std::string> kept = read(KeptGameRecord(engine, mode), rules);
  if (Game* game = std::get_if<Game>(&kept)) {
    TakeUpKeptDeal(engine, mode);
    return std::move(*game);
  }
  DropUncontinuableGame(engine, mode, std::get<std::string>(kept));
  return std::nullopt;
}

}  // namespace game
