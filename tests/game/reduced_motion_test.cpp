// Reduced motion, by the player's switch or the system's ask: a clear's particle bursts stay
// where they start and fade sooner, and the score label keeps its size; without it they fly
// and the label pulses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/particle_emitter.h"
#include "game/settings/reduced_motion.h"
#include "support/block_fixture.h"
#include "support/main_menu_fixture.h"

namespace {

struct Seen {
  float farthest = 0;     // the farthest a particle got from its burst's start
  float longestLife = 0;  // the longest lifetime of a particle
  float largestScale = 0; // the score label's largest scale
};

Seen clearARow(bool setting, bool system) {
  testing_support::BlockGame play;
  game::SetReducedMotion(*play.engine, setting);
  play.engine->system().setPrefersReducedMotion(system);
  play.prepare();
  play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
  play.load();
  for (int x = 1; x < 8; ++x) play.fill({x, 0});
  engine::GameObject& label = play.game->scoreHud->gameObject();
  Seen seen{0, 0, label.localScale().x};
  play.drop(play.piece(0), {0, 0});
  for (int frame = 0; frame < 60; ++frame) {
    play.frames(1);
    seen.largestScale = std::max(seen.largestScale, label.localScale().x);
    for (engine::Component* c : play.engine->world().componentsOfType<engine::ParticleEmitter>()) {
      auto* emitter = static_cast<engine::ParticleEmitter*>(c);
      const engine::Vec2 from = emitter->gameObject().position().xy();
      for (const auto& p : emitter->particles()) {
        seen.farthest = std::max(seen.farthest, std::hypot(p.position.x - from.x, p.position.y - from.y));
        seen.longestLife = std::max(seen.longestLife, p.lifetime);
      }
    }
  }
  return seen;
}

TEST(ReducedMotion, TheSwitchOrTheSystemKeepsTheClearsEffectsStill) {
  const Seen moving = clearARow(false, false);
  EXPECT_GT(moving.farthest, 0.5f);
  EXPECT_GT(moving.largestScale, clearARow(true, false).largestScale);
  struct Case {
    bool setting, system;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string("setting ") + (c.setting ? "on" : "off") + ", system " + (c.system ? "asks" : "silent"));
    const Seen still = clearARow(c.setting, c.system);
    EXPECT_EQ(still.farthest, 0.0f);
    EXPECT_LT(still.longestLife, moving.longestLife);
    EXPECT_GT(still.longestLife, 0.0f);  // a short fade, not nothing
  }
}

// The stored switch is read again once the store is written, by the settings panel's switch or
// straight into the store (the automation's "setting"), and followed from the next frame on.
TEST(ReducedMotion, AWrittenSwitchIsFollowedAtTheNextFrame) {
  testing_support::MainMenuScene menu;
  menu.load();
  menu.frames(1);
  ASSERT_FALSE(menu.engine->motionReduced());
  struct Step {
    const char* how;
    std::function<void(engine::Engine&)> write;
    bool reduced;
  };
  const Step steps[] = {
      {"the switch on", [](engine::Engine& e) { game::SetReducedMotion(e, true); }, true},
      {"the store's key off", [](engine::Engine& e) { e.settings().setInt("ReducedMotion", 0); }, false},
      {"the store's key on", [](engine::Engine& e) { e.settings().setInt("ReducedMotion", 1); }, true},
      {"another key written", [](engine::Engine& e) { e.settings().setInt("RateCount", 3); }, true},
      {"the switch off", [](engine::Engine& e) { game::SetReducedMotion(e, false); }, false},
  };
  for (const Step& step : steps) {
    step.write(*menu.engine);
    menu.frames(1);
    EXPECT_EQ(menu.engine->motionReduced(), step.reduced) << step.how;
    EXPECT_EQ(game::ReducedMotion(*menu.engine), step.reduced) << step.how;
  }
}

}  // namespace
