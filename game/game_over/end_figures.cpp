/*
 * Copies a finished game's figures into the labels, skipping those that are not set. Neither fill
 * shows the figures as a whole.
 */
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

// Fill leaves bestCaption and markText as they are; here both are replaced, and the mark is
// switched on whatever the score, because it carries the ending's caption.
void EndFigures::FillDaily(int score, const DailyEnding& ending, int cleared, const std::string& clearedName) {
  if (scoreText) scoreText->text = std::to_string(score);
  if (bestCaption) bestCaption->text = ending.figureCaption;
  if (bestText) bestText->text = ending.figure;
  if (clearedText) clearedText->text = std::to_string(cleared);
  if (clearedCaption) clearedCaption->text = clearedName;
  if (markText) markText->text = ending.caption;
  if (newBestMark) newBestMark->setActive(true);
}

}  // namespace game
