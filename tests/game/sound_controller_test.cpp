// The sound controller: one frame later, at each effect's volume scale, overlapping, and only
// while the sound is switched on.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "game/modes/run_state.h"
#include "game/sound/sound_controller.h"
#include "support/test_engine.h"

namespace {

using game::SoundController;
using game::soundsGame;
using testing_support::stepFrames;

struct SoundControllerTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
  SoundController* controller = nullptr;

  void SetUp() override {
    // The main menu carries the scene's sound controller with the seven clips.
    engine->loadSceneNow("MainMenu");
    controller = engine->world().findObjectOfType<SoundController>();
    ASSERT_NE(controller, nullptr);
    stepFrames(*engine, 1);  // the menu's start-up switches the sound off
    game::runState(*engine).isSound = true;
    ASSERT_NE(controller->gameObject().getComponent<engine::AudioSource>(), nullptr);
  }
};

TEST_F(SoundControllerTest, EachRequestPlaysItsClipOneFrameLaterAtItsVolumeScale) {
  struct Case {
    void (*play)(SoundController&);
    const char* clip;
    float scale;
  };
  const Case cases[] = {
      {[](SoundController& s) { s.Play_Brick_Move(); }, "Brick_move", 1.5f},
      {[](SoundController& s) { s.Play_Brick_Rotate(); }, "Brick_rotate", 5.0f},
      {[](SoundController& s) { s.Play_Brick_Land(); }, "Brick_land", 3.0f},
      {[](SoundController& s) { s.Play_Block_Move(); }, "Block_move", 2.0f},
      {[](SoundController& s) { s.Play_Block_BadMove(); }, "Block_badMove", 1.6f},
      {[](SoundController& s) { s.Play_LineDelete(); }, "LineDelete", 1.5f},
      {[](SoundController& s) { s.Play_NewBestScore(); }, "NewBestScore", 1.7f},
  };
  engine->listenerVolume = 0.25f;  // effects ignore the overall volume
  for (const Case& c : cases) {
    c.play(*controller);
    // Nothing may sound in the frame of the request. Taking the record here also means the single
    // sound found after the step belongs to this case.
    EXPECT_TRUE(engine->takePlayedSounds().empty()) << c.clip;
    stepFrames(*engine, 1);
    auto played = engine->takePlayedSounds();
    ASSERT_EQ(played.size(), 1u) << c.clip;
    EXPECT_EQ(played[0].clip, c.clip);
    // Brick_rotate must come out at 5, neither clamped to 1 nor cut to 1.25 by the listener volume
    // of 0.25.
    EXPECT_FLOAT_EQ(played[0].gain, c.scale);  // the source's volume is 1
  }
}

TEST_F(SoundControllerTest, TwoRequestsInOneFrameBothPlayTogether) {
  controller->Play_LineDelete();
  controller->Play_Block_Move();
  stepFrames(*engine, 1);
  auto played = engine->takePlayedSounds();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "LineDelete");
  EXPECT_EQ(played[1].clip, "Block_move");
  // Two voices at once show that the second request did not cut off the first.
  EXPECT_EQ(engine->mixer().voices(), 2u);
}

TEST_F(SoundControllerTest, WhileTheSoundIsOffARequestPlaysNothingThenOrLater) {
  game::runState(*engine).isSound = false;
  controller->Play_Block_Move();
  game::runState(*engine).isSound = true;  // switched on before the effect was due
  stepFrames(*engine, 2);
  EXPECT_TRUE(engine->takePlayedSounds().empty());
}

TEST_F(SoundControllerTest, AValueOutsideTheEffectsPlaysNothing) {
  for (int value : {-1, 7, 100}) controller->PlaySound(static_cast<soundsGame>(value));
  EXPECT_TRUE(engine->takePlayedSounds().empty());
  controller->PlaySound(soundsGame::Brick_rotate);
  EXPECT_EQ(engine->takePlayedSounds().size(), 1u);
}

// Asks for an effect and for the next scene in the same frame.
struct LastRequest : engine::Component {
  void update() override {
    if (std::exchange(done, true)) return;
    world().findObjectOfType<SoundController>()->Play_NewBestScore();
    engine().loadScene("MainMenu");
  }
  bool done = false;
};

TEST_F(SoundControllerTest, ARequestInTheLastFrameBeforeASceneChangeIsLost) {
  engine::Ref<SoundController> old = controller;
  engine->world().createObject("requester").addComponent<LastRequest>();
  stepFrames(*engine, 3);
  EXPECT_TRUE(engine->takePlayedSounds().empty());
  EXPECT_FALSE(old);
  EXPECT_NE(engine->world().findObjectOfType<SoundController>(), nullptr);  // the new scene's controller
}

TEST(SoundSwitch, IsOffAtLaunch) {
  auto engine = testing_support::makeEngine();
  EXPECT_FALSE(game::runState(*engine).isSound);
}

}  // namespace
