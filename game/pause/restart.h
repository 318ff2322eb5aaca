// Starting the game on screen again from its pause menu.
#pragma once

namespace engine {
class Engine;
class World;
}  // namespace engine

namespace game {

// Whether the game on screen has scored: restarting it would throw that away, so the player is
// asked first.
bool GameHasScore(const engine::World& world);
// Starts the mode on screen again as a new game, as the game over screen's retry does: the
// scene is loaded anew, the kept game of the mode is dropped, the best is left as it is.
void RestartGame(engine::Engine& engine);

}  // namespace game
