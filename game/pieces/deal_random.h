// Where a game's deal draws from: the game's one random source, or in a daily game the sources
// its date seeds (daily_choice.h), so that what it deals never depends on how it is played.
#pragma once

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace game {

// The pieces, their colours and their turns in the tray.
engine::Random& PieceRandom(engine::Engine& engine);
// Ascendo's line feed: its columns and colours.
engine::Random& LineFeedRandom(engine::Engine& engine);
// Counts a piece dealt in a daily game (the automation dump tells which deal a tray or a next
// piece is); nothing in any other game.
void CountDailyDeal(engine::Engine& engine);

}  // namespace game
