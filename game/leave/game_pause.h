// How a question over a game holds the game: the brick game pauses as its pause button pauses
// it (the resume button shows); the block game's time stands still. Scenes without a game are
// left alone.
#pragma once

namespace engine {
class Engine;
class World;
}  // namespace engine

namespace game {

// Whether the scene's game has ended (its score is on the way to the game over screen): there
// is nothing left to leave or pause.
bool GameIsOver(const engine::World& world);
// Holds the scene's running game; true when this call held it (a game already paused by the
// player stays as it is, and is not resumed by the question).
bool HoldGame(engine::Engine& engine, const engine::World& world);
// Lets go of a game that HoldGame held.
void ReleaseGame(engine::Engine& engine, const engine::World& world);

}  // namespace game
