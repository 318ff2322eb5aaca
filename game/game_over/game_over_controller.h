// The game over screen: the finished game's score and the best of its game type and variant,
// the trophy for a new best, and the retry button of the game family just played. It is the
// only place where a best score is stored. After a daily game, which never touches the mode's
// best, it shows in the best's place what the game's ending meant (daily_texts.h).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/text_label.h"

namespace game {

class GameOverController : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> score_GameOver_Text;    // the finished game's score
  engine::Ref<engine::TextLabel> hiScore_GameOver_Text;  // the best score
  engine::ObjectRef kubok_new_best;      // the trophy, shown for a new best
  engine::ObjectRef score_gr;            // shown when the score is not a new best
  engine::ObjectRef brick_button_retry;  // retry after a brick game
  engine::ObjectRef block_button_retry;  // retry after a block game
  engine::ObjectRef dailyEnding;         // shown in place of the best after a daily game
  engine::Ref<engine::TextLabel> dailyCaption, dailyLine;

  // The best-score key of the finished game, chosen when the screen is made.
  const std::string& bestScoreKey() const { return playerPrefs_HiScore_String; }

  // On creation: the game-type fallback, the best-score key and the retry button.
  void awake() override;
  // On start: the score, the best and the trophy.
  void start() override;

  // Chooses the best-score key of the current game type and variant.
  void AssignAttributes();
  // Shows the retry button of the game family just played and hides the other.
  void Brick_Block_Mode_For_RetryButton();
  // Shows the score, stores it if it beats the best, and shows the best and the trophy (after a
  // daily game: its ending instead).
  void UpdateGameOverScore();

 private:
  std::string playerPrefs_HiScore_String;
};

}  // namespace game
