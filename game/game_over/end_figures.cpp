#include "game/game_over/end_figures.h"

#include "engine/core/game_object.h"

namespace game {

void EndFigures::Fill(int score, const BestAfterGame& best, int cleared, const std::string& clearedName) {
  if (scoreText) scoreText->text = std::to_string(score);
  if (bestText) bestText->text = best.shown;
  if (clearedText) clearedText->text = std::to_string(cleared);
  if (clearedCaption) clearedCaption->text = clearedName;
  if (newBestMark) newBestMark->setActive(best.newBest);
}

}  // namespace game
