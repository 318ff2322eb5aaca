// The finished game's figures over the fade, in the seconds before the game over screen: the
// score, the best (with a mark when this game set it) and what the game cleared (lines, rows or
// groups, named as the statistics name them). Written as the game ends, while the figures are
// still hidden; they show with the fade. Storing the best stays the game over screen's. A daily
// game shows what its ending meant in the best's place, and its mark says so in place of a new
// best ("Daily result", "Practice").
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/text_label.h"
#include "game/daily/daily_texts.h"
#include "game/game_over/best_after_game.h"

namespace game {

class EndFigures : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> scoreText;
  engine::Ref<engine::TextLabel> bestCaption;
  engine::Ref<engine::TextLabel> bestText;
  engine::Ref<engine::TextLabel> clearedText;
  engine::Ref<engine::TextLabel> clearedCaption;
  engine::ObjectRef newBestMark;  // shown only when the game beat the best
  engine::Ref<engine::TextLabel> markText;

  void Fill(int score, const BestAfterGame& best, int cleared, const std::string& clearedName);
  void FillDaily(int score, const DailyEnding& ending, int cleared, const std::string& clearedName);
};

}  // namespace game
