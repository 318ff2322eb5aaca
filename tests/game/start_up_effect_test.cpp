// The effect a game scene makes shortly after it starts is a warm-up the player never sees: it
// sits at depth 10, behind an opaque backdrop that fills the screen and is itself behind
// everything else the scene draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/modes/run_state.h"
#include "support/test_engine.h"

namespace {

using engine::Vec2;

// Whether the sprite's drawn rectangle covers the box from `min` to `max` (world units).
bool covers(const engine::SpriteRenderer& sprite, Vec2 min, Vec2 max) {
  // Two opposite corners are enough for an object that is moved, scaled or turned by quarter
  // turns. A mirrored scale swaps them, so min and max put them back in order before the
  // comparison.
  const engine::Affine2 toWorld = sprite.gameObject().localToWorld();
  const Vec2 half = sprite.drawnSize() * 0.5f;
  const Vec2 low = toWorld.apply({-half.x, -half.y}), high = toWorld.apply({half.x, half.y});
  return std::min(low.x, high.x) <= min.x && std::min(low.y, high.y) <= min.y &&
         std::max(low.x, high.x) >= max.x && std::max(low.y, high.y) >= max.y;
}

TEST(StartUpEffect, StaysBehindTheBackdropOnEveryGameSceneAndPhoneShape) {
  struct Scene {
    const char* name;
    bool game::RunState::*flag;
  };
  const Scene scenes[] = {{"Block_8_8", &game::RunState::Global_Block_8_8_Game_Bool},
                          {"Block_10_10", &game::RunState::Global_Block_10_10_Game_Bool},
                          {"Block_12_12", &game::RunState::Global_Block_12_12_Game_Bool},
                          {"BrickInv_12_18", &game::RunState::Global_BrickInv_Game_Bool}};
  const Vec2 screens[] = {{1080, 2520}, {1080, 2160}, {1080, 1920}, {768, 1024}};  // 21:9 to 3:4
  for (const Scene& scene : scenes) {
    for (Vec2 screen : screens) {
      SCOPED_TRACE(std::string(scene.name) + " on " + std::to_string(int(screen.x)) + " x " +
                   std::to_string(int(screen.y)));
      auto engine = testing_support::makeEngine();
      // The game type has to be chosen before the load, so that the scene starts with it.
      game::runState(*engine).*scene.flag = true;
      engine->setScreenSize(screen);
      engine->loadSceneNow(scene.name);
      testing_support::stepFrames(*engine, 9);  // made at 0.1 s, bursting from the next frame

      const engine::ParticleEmitter* effect = nullptr;
      // Stands for "no backdrop found" until a sprite qualifies; the ASSERT_GT below tests for
      // this same value.
      float backdropZ = -1e9f;
      const engine::Camera& camera = *engine->mainCamera();
      // The two opposite corners of the screen in world units; covers() needs the smaller one
      // first.
      const Vec2 low = camera.screenToWorld({0, 0}), high = camera.screenToWorld(screen);
      for (const engine::Component* c : engine->world().componentsInCreationOrder()) {
        const float z = c->gameObject().position().z;
        // The effect is known only by its depth of exactly 10. Were there several such emitters,
        // the last one created would be kept.
        if (auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(c); emitter && z == 10) effect = emitter;
        auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c);
        // Only an active sprite with full alpha in front of depth 10 can hide the effect. The
        // largest z wins: of two such sprites at 2 and 9, the one at 9 is the backdrop, and
        // whatever lies between them is still visible.
        if (sprite && c->gameObject().activeInHierarchy() && sprite->color.a == 1 && z < 10 && covers(*sprite, low, high))
          backdropZ = std::max(backdropZ, z);
      }
      ASSERT_NE(effect, nullptr) << "no start-up effect";
      // Without live particles there would be nothing to hide, and the depth checks would prove
      // little.
      EXPECT_FALSE(effect->particles().empty());
      ASSERT_GT(backdropZ, -1e9f) << "nothing opaque fills the screen in front of the effect";
      for (const engine::Component* c : engine->world().componentsInCreationOrder()) {
        const bool drawn = dynamic_cast<const engine::SpriteRenderer*>(c) ||
                           dynamic_cast<const engine::TextLabel*>(c) ||
                           dynamic_cast<const engine::ParticleEmitter*>(c);
        // A larger z is farther away. The strict comparison leaves out the backdrop itself, and
        // ADD_FAILURE lets the loop go on, so every hidden object is named.
        if (drawn && c != effect && c->gameObject().activeInHierarchy() && c->gameObject().position().z > backdropZ)
          ADD_FAILURE() << c->gameObject().name() << " is hidden behind the backdrop";
      }
    }
  }
}

}  // namespace
