// Where the statistics are kept: one text record a mode (mode_statistics.h) in the settings
// store, under "<mode>_Stats", written when a game ends, before its game over screen.
#pragma once

#include <string>

#include "game/statistics/game_tally.h"
#include "game/statistics/mode_statistics.h"
#include "game/modes/play_modes.h"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace game {

// The settings key of a mode's record, e.g. "Block_10_10_Match3_Stats".
std::string StatisticsKey(const PlayMode& mode);
// The mode's statistics as stored (none before its first game, sane whatever the store holds).
ModeStatistics ReadStatistics(const engine::SettingsStore& settings, const PlayMode& mode);
// Counts the game just ended in the mode the flags name: its final score and tally. The best is
// the mode's best score as the menus show it, never below a game counted. The mode becomes the
// one the statistics screen shows when the flags name none (from the main menu, whose start
// clears them). Nothing is counted when the flags name no game type.
void RecordFinishedGame(engine::Engine& engine, int score, const GameTally& tally);

}  // namespace game
