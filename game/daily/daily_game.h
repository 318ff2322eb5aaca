// The daily game's course: today's date from the platform's calendar, playing today's game
// (continuing it when it is kept), dealing it from its date's sources, counting it as it ends,
// and finishing, as it stands, a kept one whose date has passed.
#pragma once

#include <optional>

#include "game/daily/daily_choice.h"
#include "game/daily/daily_date.h"
#include "game/daily/daily_run.h"
#include "game/daily/daily_texts.h"
#include "game/statistics/game_tally.h"

namespace engine {
class Engine;
}

namespace game {

// Today in UTC, as the platform's calendar tells it.
DailyDate DailyToday(engine::Engine& engine);
// Seconds until the next daily game.
int SecondsToNextDaily(engine::Engine& engine);

// The daily game being played, or nullptr in any other game.
const DailyRun* DailyGameInPlay(engine::Engine& engine);
// Whether the daily game in play is practice: its date had a result before it began (its game
// over screen too, after its own result was counted). False in any other game.
bool DailyGameIsPractice(engine::Engine& engine);
// The score of today's daily game while it is kept, to be continued; nothing otherwise.
std::optional<int> TodaysKeptDailyScore(engine::Engine& engine);
// Loads today's daily game: the kept one when there is one, else a new one. A kept daily game
// of an earlier date is finished first.
void PlayDailyGame(engine::Engine& engine);
// Ends daily play (the main menu): the next game is the player's own choice.
void LeaveDailyPlay(engine::Engine& engine);

// As a game scene is made, before anything in it starts: the game that ended last is behind it
// (its scene's name reads the new game's), and a daily game deals from its date's sources, from
// their start.
void StartDailyDeal(engine::Engine& engine);
// As a game ends: a daily game is counted (daily_results.h) and what it came to is kept for its
// game over screen. False, counting nothing, for any other game.
bool CountEndedDailyGame(engine::Engine& engine, int score, const GameTally& tally);
// What the daily game that ended last came to, or nullptr (another game ended last).
const DailyOutcome* EndedDailyGame(engine::Engine& engine);
// What the daily game that ended last meant, as its game over says it, or nothing (another game
// ended last).
std::optional<DailyEnding> EndedDailyGameEnding(engine::Engine& engine);
// A kept daily game of a date before today is finished as it stands: its score counts for its
// date, and its slot empties.
void FinishEarlierDailyGame(engine::Engine& engine);

}  // namespace game
