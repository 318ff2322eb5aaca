/*
 * Compares each frame's snapshot of the running game with the previous one and turns the
 * differences into lines. A clear only marks the score as owed; it is said once the score stands
 * still. Calls belong once a frame, since each adds that frame's deltaTime.
 */
#include "game/access/game_announcements.h"

#include <utility>

#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"

namespace game {

namespace {

std::string ScoreLine(int score) { return "Score " + std::to_string(score); }

}  // namespace

GameAnnouncements::GameNow GameAnnouncements::Now(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>())
    return {true, brick->tally.cleared, brick->score, brick->NewHiScoreSignBool, !brick->brickInvInGame_bool};
  if (auto* block = world.findObjectOfType<BlockInGame>())
    return {true, block->tally.cleared, block->score, block->NewHiScoreSignBool, !block->BlockInGame_bool};
  return {};
}

std::vector<std::string> GameAnnouncements::update(engine::Engine& engine) {
  const GameNow now = Now(engine.world());
  std::vector<std::string> lines;
  if (!now.inGame) return lines;
  if (!seen_) {
    // A game continued from its record starts with what it had: nothing of it is news.
    seen_ = now;
    return lines;
  }
  const GameNow was = *std::exchange(seen_, now);
  if (now.cleared > was.cleared) clearToSay_ = true;
  // Any score change restarts the count, so points landing 0.1 s apart are heard as one final sum.
  stillSeconds_ = now.score == was.score ? stillSeconds_ + engine.time().deltaTime : 0;
  if (was.bestSignAllowed && !now.bestSignAllowed) lines.push_back("New best score: " + std::to_string(now.score));
  if (!was.over && now.over) {
    lines.push_back("Game over. " + ScoreLine(now.score));
    // The game over line already carries the score, so an owed one would repeat it.
    clearToSay_ = false;
  } else if (clearToSay_ && stillSeconds_ >= kSettledSeconds) {
    lines.push_back(ScoreLine(now.score));
    clearToSay_ = false;
  }
  return lines;
}

}  // namespace game
