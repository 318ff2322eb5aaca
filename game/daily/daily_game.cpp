/*
 * Takes a daily game from its start to its counted end, through the run state and the one kept
 * slot in the settings. PlayDailyGame settles an old kept game, puts today's date into the run and
 * loads the scene; StartDailyDeal then seeds that run, and CountEndedDailyGame turns it into an
 * outcome for the functions that read the ended game. Whether a game is daily at all is told by
 * the run's date being set.
 */
#include "game/daily/daily_game.h"

#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/daily/daily_results.h"
#include "game/kept/kept_daily_game.h"
#include "game/kept/kept_games.h"
#include "game/modes/game_mode.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {

// The daily slot's game; a record that cannot be read is dropped with one message.
std::optional<KeptDailyGame> readKeptDaily(engine::Engine& engine) {
  std::string problem;
  std::optional<KeptDailyGame> kept = ReadKeptDailyGame(engine.settings().getString(keys::kKeptDaily), problem);
  if (!problem.empty()) {
    engine.log("The kept daily game cannot be read (" + problem + "): it is dropped.");
    engine.settings().setString(keys::kKeptDaily, "");
  }
  return kept;
}

}  // namespace

DailyDate DailyToday(engine::Engine& engine) { return DailyDateAt(engine.calendarNow().seconds); }

int SecondsToNextDaily(engine::Engine& engine) { return SecondsToNextDate(engine.calendarNow().seconds); }

// The pointer leads into the run state itself, so it must not be held past LeaveDailyPlay, which
// resets what it points to.
const DailyRun* DailyGameInPlay(engine::Engine& engine) {
  const std::optional<DailyRun>& daily = runState(engine).daily;
  return daily ? &*daily : nullptr;
}

bool DailyGameIsPractice(engine::Engine& engine) {
  const DailyRun* daily = DailyGameInPlay(engine);
  if (!daily) return false;
  // Once it has ended its own result is counted: what it was is the outcome's to say.
  if (const DailyOutcome* ended = EndedDailyGame(engine); ended && ended->date == daily->date) return ended->practice;
  // Until this game ends, a result on its date can only come from another one, which makes this
  // one practice.
  return DailyResultOn(engine.settings(), daily->date).has_value();
}

std::optional<int> TodaysKeptDailyScore(engine::Engine& engine) {
  const std::optional<KeptDailyGame> kept = readKeptDaily(engine);
  // The mode is compared as well as the date: a record of today in a mode other than the one the
  // date chooses is not offered for continuing.
  if (!kept || kept->date != DailyToday(engine) || kept->mode != DailyChoiceOn(kept->date).mode->key)
    return std::nullopt;
  // A game that cannot be continued is no kept game: a new one takes its place.
  std::string problem;
  const std::optional<KeptGameSummary> game = KeptGameSummaryOf(engine, kept->mode, kept->record, problem);
  return game ? std::optional<int>(game->score) : std::nullopt;
}

void PlayDailyGame(engine::Engine& engine) {
  // The slot holds one game, so one of an earlier date is counted and cleared before today's is
  // looked for.
  FinishEarlierDailyGame(engine);
  const DailyDate today = DailyToday(engine);
  const DailyChoice choice = DailyChoiceOn(today);
  RunState& run = runState(engine);
  ChooseModeToPlay(run, *choice.mode, choice.difficulty);
  run.daily = DailyRun{today};
  run.continueMode = TodaysKeptDailyScore(engine) ? choice.mode->key : "";
  engine.loadScene(choice.mode->scene);
}

void LeaveDailyPlay(engine::Engine& engine) { runState(engine).daily.reset(); }

void StartDailyDeal(engine::Engine& engine) {
  RunState& run = runState(engine);
  // Cleared before the check for a daily game, since a game of another kind must also put the last
  // daily outcome behind it; EndedDailyGame would otherwise still report it.
  run.dailyOutcome.reset();
  if (!run.daily) return;
  // Seeding again at each start takes both sources back to their beginning, so a practice game is
  // dealt from the same seeds as the date's first game.
  run.daily->pieces.setSeed(DailyDealSeed(run.daily->date, DealStream::Pieces));
  run.daily->lineFeed.setSeed(DailyDealSeed(run.daily->date, DealStream::LineFeed));
  run.daily->piecesDealt = 0;
}

bool CountEndedDailyGame(engine::Engine& engine, int score, const GameTally& tally) {
  RunState& run = runState(engine);
  if (!run.daily) return false;
  // The choice follows the run's own date, not today's: a game begun before midnight and ended
  // after it still counts for the date it was dealt for.
  const DailyChoice choice = DailyChoiceOn(run.daily->date);
  const DailyCount count = CountDailyGame(engine.settings(), run.daily->date, score, tally);
  run.dailyOutcome = DailyOutcome{run.daily->date, choice.mode, choice.difficulty, score, count.practice, count.streak};
  return true;
}

const DailyOutcome* EndedDailyGame(engine::Engine& engine) {
  const std::optional<DailyOutcome>& outcome = runState(engine).dailyOutcome;
  return outcome ? &*outcome : nullptr;
}

std::optional<DailyEnding> EndedDailyGameEnding(engine::Engine& engine) {
  const DailyOutcome* ended = EndedDailyGame(engine);
  if (!ended) return std::nullopt;
  return DailyEndingOf(*ended, DailyResultOn(engine.settings(), ended->date), DailyToday(engine));
}

void FinishEarlierDailyGame(engine::Engine& engine) {
  const std::optional<KeptDailyGame> kept = readKeptDaily(engine);
  // Today's game stays to be continued, and so does one of a later date, which can occur when the
  // clock has been set back.
  if (!kept || kept->date >= DailyToday(engine)) return;
  std::string problem;
  const std::optional<KeptGameSummary> game = KeptGameSummaryOf(engine, kept->mode, kept->record, problem);
  // Emptied whether or not the game can be read, so that it is neither counted a second time nor
  // reported again.
  engine.settings().setString(keys::kKeptDaily, "");
  if (!game) {
    engine.log("The kept daily game of " + DateText(kept->date) + " cannot be read (" + problem + "): it is dropped.");
    return;
  }
  // Counted straight into the results, leaving the run's outcome alone: this game has no game over
  // screen to fill.
  CountDailyGame(engine.settings(), kept->date, game->score, game->tally);
}

}  // namespace game
