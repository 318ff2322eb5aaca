#include "game/access/game_announcements.h"

#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"

namespace game {

namespace {

struct GameNow {
  bool inGame = false;
  int cleared = 0;
  int score = 0;
  bool bestSignAllowed = true;  // false once the new-best sign has been due
  bool over = false;
};

GameNow Now(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>())
    return {true, brick->tally.cleared, brick->score, brick->NewHiScoreSignBool, !brick->brickInvInGame_bool};
  if (auto* block = world.findObjectOfType<BlockInGame>())
    return {true, block->tally.cleared, block->score, block->NewHiScoreSignBool, !block->BlockInGame_bool};
  return {};
}

std::string ScoreLine(int score) { return "Score " + std::to_string(score); }

}  // namespace

std::vector<std::string> GameAnnouncements::update(engine::Engine& engine) {
  const GameNow now = Now(engine.world());
  std::vector<std::string> lines;
  if (!now.inGame) return lines;
  if (!watching_) {
    // A game continued from its record starts with what it had: nothing of it is news.
    watching_ = true;
    cleared_ = now.cleared;
    score_ = now.score;
    bestSignAllowed_ = now.bestSignAllowed;
    over_ = now.over;
    return lines;
  }
  if (now.cleared > cleared_) clearToSay_ = true;
  stillSeconds_ = now.score == score_ ? stillSeconds_ + engine.time().deltaTime : 0;
  if (bestSignAllowed_ && !now.bestSignAllowed) lines.push_back("New best score: " + std::to_string(now.score));
  if (!over_ && now.over) {
    lines.push_back("Game over. " + ScoreLine(now.score));
    clearToSay_ = false;
  } else if (clearToSay_ && stillSeconds_ >= kSettledSeconds) {
    lines.push_back(ScoreLine(now.score));
    clearToSay_ = false;
  }
  cleared_ = now.cleared;
  score_ = now.score;
  bestSignAllowed_ = now.bestSignAllowed;
  over_ = now.over;
  return lines;
}

}  // namespace game
