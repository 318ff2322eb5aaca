// Retry: the same game again with its variant and difficulty, the fallback to plain 10 x 10,
// the rating request at fixed counts of retries, and the rate menu's close button.
#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"
#include "game/game_over/b_go_retry.h"
#include "support/mode_flags.h"
#include "support/test_engine.h"

namespace {

using Flags = testing_support::ModeFlags;
using testing_support::operator<<;
constexpr auto set = testing_support::setModeFlags;
constexpr auto current = testing_support::currentModeFlags;

using game::B_GO_Retry;
using testing_support::stepFrames;

struct RetryFixture : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();

  // Presses and releases on the first shown object of that name; the scene then in place.
  std::string click(const std::string& name) {
    engine::GameObject* button = engine->world().find(name);
    if (!button) throw std::logic_error("no shown " + name + " in " + engine->sceneName());
    engine->rawInput().pointerScreen = engine->mainCamera()->worldToScreen(button->position().xy());
    engine->rawInput().press();
    stepFrames(*engine, 1);
    engine->rawInput().release();
    try {
      stepFrames(*engine, 1);
    } catch (const engine::AssetError&) {
      // The brick game's scene may not be in this build yet; the scene asked for is what counts.
    }
    return engine->sceneName();
  }
  std::string retry() { return click(game::runState(*engine).Global_BrickInv_Game_Bool ? "brick_button_retry" : "block_button_retry"); }
};

using RetryButton = RetryFixture;

TEST_F(RetryButton, StartsTheSameGameAgainWithItsVariantAndDifficulty) {
  struct Case {
    Flags flags;
    const char* scene;
    Flags after;  // no type flag: the plain 10 x 10 game, whatever the variant was
  };
  const Case cases[] = {
      {{.brick = true, .classic = true}, "BrickInv_12_18", {.brick = true, .classic = true}},
      {{.brick = true, .match3 = true, .hard = true}, "BrickInv_12_18", {.brick = true, .match3 = true, .hard = true}},
      {{.b8 = true, .match3 = true, .easy = true}, "Block_8_8", {.b8 = true, .match3 = true, .easy = true}},
      {{.b10 = true, .hard = true}, "Block_10_10", {.b10 = true, .hard = true}},
      {{.b12 = true, .match3 = true, .hard = true}, "Block_12_12", {.b12 = true, .match3 = true, .hard = true}},
      {{.match3 = true, .easy = true}, "Block_10_10", {.b10 = true, .easy = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    engine = testing_support::makeEngine();
    set(*engine, c.flags);
    engine->loadSceneNow("GameOver");
    stepFrames(*engine, 1);
    EXPECT_EQ(retry(), c.scene);
    EXPECT_EQ(current(*engine), c.after);
  }
}

TEST_F(RetryButton, AsksForARatingAtTheThirdEighthFourteenthTwentyFirstAndTwentyNinthRetry) {
  set(*engine, {.b8 = true, .classic = true});
  std::vector<int> asked;
  for (int retryNumber = 1; retryNumber <= 35; ++retryNumber) {
    // Each game over screen is a new scene with new buttons; the count carries on.
    engine->loadSceneNow("GameOver");
    stepFrames(*engine, 1);
    std::string next = retry();
    if (next == "RateMenu") asked.push_back(retryNumber);
    else EXPECT_EQ(next, "Block_8_8") << "retry " << retryNumber;
  }
  EXPECT_EQ(asked, (std::vector<int>{3, 8, 14, 21, 29}));
  EXPECT_EQ(game::runState(*engine).retryPushCount, 35);
}

TEST_F(RetryButton, NeverAsksOnceThePlayerHasRatedAsReadAtThePress) {
  struct Case {
    const char* name;
    int rateCount;
    int retriesBefore;
    const char* scene;
  };
  const Case cases[] = {
      {"not rated, third retry", 0, 2, "RateMenu"},
      {"rated once, third retry", 1, 2, "Block_12_12"},
      {"rated often, eighth retry", 4, 7, "Block_12_12"},
      {"not rated, fourth retry", 0, 3, "Block_12_12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine = testing_support::makeEngine();
    set(*engine, {.b12 = true, .classic = true});
    engine->settings().setInt("RateCount", c.rateCount);
    game::runState(*engine).retryPushCount = c.retriesBefore;
    engine->loadSceneNow("GameOver");
    stepFrames(*engine, 1);
    EXPECT_EQ(retry(), c.scene);
  }
}

using RateMenuClose = RetryFixture;

TEST_F(RateMenuClose, StartsTheSameGameAgainOrPlainTenByTenWithoutAGameType) {
  struct Case {
    Flags flags;
    const char* scene;
    Flags after;
  };
  const Case cases[] = {
      {{.b12 = true, .match3 = true, .hard = true}, "Block_12_12", {.b12 = true, .match3 = true, .hard = true}},
      {{.brick = true, .easy = true}, "BrickInv_12_18", {.brick = true, .easy = true}},
      {{.match3 = true, .classic = true}, "Block_10_10", {.b10 = true, .classic = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    engine = testing_support::makeEngine();
    set(*engine, c.flags);
    engine->loadSceneNow("RateMenu");
    stepFrames(*engine, 1);
    EXPECT_EQ(click("b_close_ratemenu_gr"), c.scene);
    EXPECT_EQ(current(*engine), c.after);
  }
}

}  // namespace
