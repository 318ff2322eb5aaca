// How a question over a game holds the game: the brick game pauses as its pause button pauses
// it (the resume button shows). The block game needs no hold: it moves only when a piece is
// dragged, and the question's cover takes every press. Scenes without a game are left alone.
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

// Whether the scene's game has ended (its score is on the way to the game over screen): there
// is nothing left to leave.
bool GameIsOver(const engine::World& world);
// Holds the scene's running brick game; true when this call held it (a game already paused by
// the player stays as it is, and is not resumed by the question).
bool HoldGame(const engine::World& world);
// Lets go of a game that HoldGame held.
void ReleaseGame(const engine::World& world);

}  // namespace game
