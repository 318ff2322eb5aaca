/*
 * Stores, looks up and drops kept games as text records in the settings. Ordinary games have a
 * slot for each mode; while a daily game is in play, keeping, reading and dropping go to the one
 * daily slot instead. To continue a game, ContinueKeptGame notes its mode in the run state and
 * loads its scene, and TakeModeToContinue hands that note over once. A record is read in full even
 * for a summary, so a game that gets one has passed its reader's checks.
 */
#include "game/kept/kept_games.h"

#include <utility>
#include <variant>

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/daily/daily_game.h"
#include "game/kept/kept_daily_game.h"
#include "game/modes/game_mode.h"
#include "game/modes/play_modes.h"
#include "game/modes/run_state.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/deal_tables.h"

namespace game {

namespace {

// The cell pictures of every game scene's pool: the empty one, then the eight colours.
constexpr int kCellPictures = 9;

std::string slotKey(const std::string& mode) { return keys::kKeptGamePrefix + mode; }

template <class Game>
std::optional<KeptGameSummary> summaryOf(const std::string& mode, const std::variant<Game, std::string>& read,
                                         std::string& problem) {
  if (const Game* game = std::get_if<Game>(&read))
    return KeptGameSummary{mode, game->difficulty, game->score, game->tally};
  problem = std::get<std::string>(read);
  return std::nullopt;
}

// The mode's kept game; nullopt with `problem` said when its record cannot be continued.
std::optional<KeptGameSummary> summaryOf(engine::Engine& engine, const std::string& mode, std::string& problem) {
  // An unknown mode or an empty slot gives nullopt and leaves problem empty, which is how
  // ReadKeptGame tells nothing kept from a record that failed to read.
  return PlayModeNamed(mode) ? KeptGameSummaryOf(engine, mode, KeptGameRecord(engine, mode), problem) : std::nullopt;
}

// The kept daily game of the daily game being played: its date's and its mode's.
std::optional<KeptDailyGame> keptDailyOf(engine::Engine& engine, const DailyRun& daily, const std::string& mode) {
  std::string problem;
  std::optional<KeptDailyGame> kept = ReadKeptDailyGame(engine.settings().getString(keys::kKeptDaily), problem);
  // A daily game of another date or mode counts as nothing kept. It stays in the slot until it is
  // overwritten or dropped.
  if (!kept || kept->date != daily.date || kept->mode != mode) return std::nullopt;
  return kept;
}

// The local positions of the piece's minos (its template's top object's children), for a piece
// that a block table (`block`) or a brick table deals; none for any other name.
std::vector<engine::Vec2> minosOf(engine::AssetLibrary& assets, const std::string& piece, bool block) {
  std::vector<engine::Vec2> minos;
  if (!IsDealtPiece(piece, block)) return minos;
  // Parent 0 is the template's top object, so deeper descendants are left out; the order is the
  // template's, which the colour lists follow.
  for (const engine::ObjectDesc& object : assets.templateByKey(std::string(kPieceKeyPrefix) + piece).tree->objects)
    if (object.parent == 0) minos.push_back(object.position.xy());
  return minos;
}

}  // namespace

void KeepGame(engine::Engine& engine, const std::string& mode, const std::string& record) {
  // Returns before kKeptLast is touched, so keeping a daily game does not change which mode was
  // kept last.
  if (const DailyRun* daily = DailyGameInPlay(engine)) {
    engine.settings().setString(keys::kKeptDaily,
                                WriteKeptDailyGame({daily->date, mode, daily->lineFeed.state(), record}));
    return;
  }
  engine.settings().setString(slotKey(mode), record);
  if (engine.settings().getString(keys::kKeptLast) != mode) engine.settings().setString(keys::kKeptLast, mode);
}

void DropKeptGame(engine::Engine& engine, const std::string& mode) {
  const std::string slot = DailyGameInPlay(engine) ? keys::kKeptDaily : slotKey(mode);
  // kKeptLast goes on naming the mode after a drop; LastKeptGameMode finds the slot empty and
  // answers with an empty string.
  if (!engine.settings().getString(slot).empty()) engine.settings().setString(slot, "");
}

std::string KeptGameRecord(engine::Engine& engine, const std::string& mode) {
  if (const DailyRun* daily = DailyGameInPlay(engine)) {
    const std::optional<KeptDailyGame> kept = keptDailyOf(engine, *daily, mode);
    return kept ? kept->record : "";
  }
  return engine.settings().getString(slotKey(mode));
}

std::string LastKeptGameMode(engine::Engine& engine) {
  const std::string mode = engine.settings().getString(keys::kKeptLast);
  if (!PlayModeNamed(mode)) return "";
  return KeptGameRecord(engine, mode).empty() ? "" : mode;
}

std::string KeptDifficulty(const RunState& run) {
  // The flags are tested in this order, so Classic wins if several are set, and with none set the
  // answer is also Classic.
  if (run.Global_Classic_Bool) return "Classic";
  if (run.Global_Easy_Bool) return "Easy";
  if (run.Global_Hard_Bool) return "Hard";
  return "Classic";
}

KeptBlockRules BlockRulesOn(engine::Engine& engine, int boardSize, int colourCount) {
  engine::AssetLibrary& assets = engine.assets();
  // The function holds the asset library by reference, so the rules must not outlive the engine.
  return {boardSize, colourCount,
          [&assets](const std::string& piece) { return minosOf(assets, piece, true).size(); }};
}

KeptBrickRules BrickRulesOn(engine::Engine& engine, int colourCount) {
  engine::AssetLibrary& assets = engine.assets();
  return {BrickInvInGame::kGridWidth, BrickInvInGame::kGridHeight, colourCount, BrickInvInGame::kTopSpeedLevel,
          BrickInvInGame::kLandingsPerLineFeed,
          [&assets](const std::string& piece) { return minosOf(assets, piece, false); }};
}

std::optional<KeptGameSummary> KeptGameSummaryOf(engine::Engine& engine, const std::string& mode,
                                                 const std::string& record, std::string& problem) {
  const PlayMode* known = PlayModeNamed(mode);
  if (!known || record.empty()) return std::nullopt;
  // A board size of 0 marks the brick game, whose dimensions come from BrickInvInGame; otherwise
  // the size is the block board's.
  if (known->boardSize == 0)
    return summaryOf(mode, ReadKeptBrickGame(record, BrickRulesOn(engine, kCellPictures)), problem);
  return summaryOf(mode, ReadKeptBlockGame(record, BlockRulesOn(engine, known->boardSize, kCellPictures)), problem);
}

std::optional<KeptGameSummary> ReadKeptGame(engine::Engine& engine, const std::string& mode) {
  std::string problem;
  std::optional<KeptGameSummary> kept = summaryOf(engine, mode, problem);
  // Only a record that failed to read is logged and erased; PeekKeptGame makes the same check but
  // leaves the slot as it is.
  if (!problem.empty()) {
    engine.log("The kept game in slot " + mode + " cannot be continued (" + problem + "): it is dropped.");
    DropKeptGame(engine, mode);
  }
  return kept;
}

std::optional<KeptGameSummary> PeekKeptGame(engine::Engine& engine, const std::string& mode) {
  std::string problem;
  return summaryOf(engine, mode, problem);
}

void KeepGameInPlay(engine::Engine& engine) {
  if (auto* block = engine.world().findObjectOfType<BlockInGame>()) block->KeepGame();
  if (auto* brick = engine.world().findObjectOfType<BrickInvInGame>()) brick->KeepGame();
}

void ContinueKeptGame(engine::Engine& engine, const KeptGameSummary& kept) {
  const PlayMode* known = PlayModeNamed(kept.mode);
  if (!known) return;
  RunState& run = runState(engine);
  ChooseModeToPlay(run, *known, kept.difficulty);
  run.continueMode = kept.mode;
  engine.loadScene(known->scene);
}

std::string TakeModeToContinue(engine::Engine& engine) {
  // The exchange clears the note whatever the outcome, so a request is used once at most; a
  // different current mode makes it lapse.
  std::string mode = std::exchange(runState(engine).continueMode, "");
  const PlayMode* current = CurrentPlayMode(engine);
  return current && mode == current->key ? mode : "";
}

void TakeUpKeptDeal(engine::Engine& engine, const std::string& mode) {
  std::optional<DailyRun>& daily = runState(engine).daily;
  if (!daily) return;
  // Restores just the line feed's source, since the other random state is in the game's own
  // record. Without a matching kept game the source stays as it was.
  if (const std::optional<KeptDailyGame> kept = keptDailyOf(engine, *daily, mode))
    daily->lineFeed.setState(kept->lineFeed);
}

void DropUncontinuableGame(engine::Engine& engine, const std::string& mode, const std::string& problem) {
  engine.log("The kept game in slot " + mode + " cannot be continued (" + problem + "): a new one starts.");
  DropKeptGame(engine, mode);
}

}  // namespace game
