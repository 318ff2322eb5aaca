// Effect objects that remove themselves after their delay of game time.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hud/timed_self_destroy.h"
#include "support/test_engine.h"

namespace {

using testing_support::stepFrames;

// Pins the removal to a single frame from both sides: the object must still be there after
// lifeFrames and gone one frame later.
template <class Effect>
void expectGoneAfterItsDelay(double delay) {
  auto engine = testing_support::makeEngine();
  engine::GameObject& effect = engine->world().createObject("effect");
  // Parented to the effect, so the last check shows that removal takes children along.
  engine::ObjectRef child = engine->world().createObject("spark", &effect).ref();
  effect.addComponent<Effect>();
  // Taken while the object lives: the handle can be tested after the removal, when the plain
  // reference `effect` no longer may be used.
  engine::ObjectRef ref = effect.ref();
  // Started on frame 1; at 60 frames a second the delay ends on the frame at or past it.
  const int lifeFrames = static_cast<int>(std::ceil(delay * 60 - 1e-6));
  // For 0.8 s this is 48 frames and removal comes on the 49th; for 0.91 s, 54.6 rounds up to 55
  // and it comes on the 56th.
  stepFrames(*engine, lifeFrames);
  EXPECT_TRUE(ref) << delay;
  stepFrames(*engine, 1);
  EXPECT_FALSE(ref) << delay;
  EXPECT_FALSE(child) << delay;
}

TEST(TimedSelfDestroy, ParticleEffectsGoAfterEightTenthsOfASecond) {
  expectGoneAfterItsDelay<game::ParticleDestroy>(0.8);
}

TEST(TimedSelfDestroy, CongratulationsGoAfterNinetyOneHundredths) {
  expectGoneAfterItsDelay<game::SelfDestroy_2>(0.91);
}

TEST(TimedSelfDestroy, TheCountdownStandsStillWhileTimeScaleIsZero) {
  auto engine = testing_support::makeEngine();
  engine::GameObject& effect = engine->world().createObject("effect");
  effect.addComponent<game::ParticleDestroy>();
  engine::ObjectRef ref = effect.ref();
  stepFrames(*engine, 30);  // half a second gone
  engine->time().timeScale = 0;
  stepFrames(*engine, 600);
  EXPECT_TRUE(ref);
  engine->time().timeScale = 1;
  // 30 + 17 makes 47 unpaused frames; the two after them reach the 49th.
  stepFrames(*engine, 17);
  EXPECT_TRUE(ref);
  stepFrames(*engine, 2);
  EXPECT_FALSE(ref);
}

TEST(TimedSelfDestroy, TheParticleTemplateCarriesItsTimer) {
  auto engine = testing_support::makeEngine();
  engine::GameObject& effect = engine->instantiate("prefab/particleEffect", nullptr, engine::Vec3{1, 2, 0});
  EXPECT_NE(effect.getComponent<game::ParticleDestroy>(), nullptr);
  engine::ObjectRef ref = effect.ref();
  stepFrames(*engine, 49);
  EXPECT_FALSE(ref);
}

}  // namespace
