/*
 * Timed steps from a finished game to the game over scene: the score is stored, an advert
 * requested, and separate sequences bring the fade and the advert. Object references are checked
 * again after each wait, since their objects may have gone meanwhile.
 */
#include "game/ads/game_over_hand_over.h"

#include "engine/engine.h"
#include "game/ads/ad_controller.h"
#include "game/modes/settings_keys.h"

namespace game {

void CoverAndStoreScore(engine::Engine& engine, const engine::ObjectRef& zaglushka_For_UI, int score) {
  if (zaglushka_For_UI) zaglushka_For_UI->setActive(true);
  engine.settings().setInt(keys::kScoreTmp, score);
}

engine::Task RequestAdvertThenLeave(engine::Component& owner, engine::Ref<AdController> adController,
                                    std::function<void()> beforeRequest,
                                    std::function<engine::Task()> fade, std::function<engine::Task()> scene) {
  co_await engine::WaitSeconds{0.25};
  if (beforeRequest) beforeRequest();
  // Requested before the scene sequence starts, so that ShowGameOverLater's 9.75 seconds, if used
  // there, give the advert time to load.
  if (adController) adController->LoadBannerGameOver();
  owner.startSequence(fade());
  owner.startSequence(scene());
}

engine::Task ShowFadeLater(engine::ObjectRef gameover_blackFade) {
  co_await engine::WaitSeconds{3.5};
  if (gameover_blackFade) gameover_blackFade->setActive(true);
}

engine::Task ShowGameOverLater(engine::Ref<AdController> adController) {
  co_await engine::WaitSeconds{9.75};
  if (adController) adController->ShowBannerGameOver();
}

}  // namespace game
