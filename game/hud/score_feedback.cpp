/*
 * Score feedback written as coroutines that wait between steps. The label, the sign or the sound
 * controller may go away during a wait, so each reference is tested again before it is used.
 */
#include "game/hud/score_feedback.h"

#include "engine/core/game_object.h"
#include "game/access/motion.h"
#include "game/sound/sound_controller.h"

namespace game {

engine::Task PulseScoreLabel(engine::Ref<engine::TextLabel> label) {
  // With motion reduced the score changes in place: the new figure is what matters.
  if (!label || MotionReduced(label->engine())) co_return;
  auto nudge = [&label](float by) {
    if (!label) return;
    engine::GameObject& object = label->gameObject();
    object.setLocalScale(object.localScale() + engine::Vec3{by, by, by});
  };
  for (int i = 0; i < 2; ++i) {
    nudge(0.01f);
    co_await engine::WaitSeconds{0.016};
  }
  co_await engine::WaitSeconds{0.15};
  for (int i = 0; i < 2; ++i) {
    nudge(-0.01f);
    co_await engine::WaitSeconds{0.016};
  }
}

// A stored best of 0 counts as none, and equalling the best is not enough: with 500 stored, 500
// gives false and 501 gives true.
bool NewBestSignDue(bool signAllowed, int storedBest, int score) {
  return signAllowed && storedBest != 0 && storedBest < score;
}

engine::Task ShowNewBestSign(engine::ObjectRef sign, engine::Ref<SoundController> sounds) {
  co_await engine::WaitSeconds{0.5};
  if (sign) sign->setActive(true);
  if (sounds) sounds->Play_NewBestScore();
  co_await engine::WaitSeconds{4};
  if (sign) sign->setActive(false);
}

}  // namespace game
