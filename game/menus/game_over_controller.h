// The game over screen: shows the score of the game just finished.
#pragma once

#include "engine/core/component.h"
#include "engine/render/text_label.h"

namespace game {

class GameOverController : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> scoreLabel;  // shows "ScoreTmp"

  void start() override;
};

}  // namespace game
