// The finished game's figures over the fade: hidden until the fade shows, then the score, the
// best as the game over screen will show it, what the game cleared under the statistics' name
// for it, and the new-best mark only for a score above the stored best; in both games.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/text_label.h"
#include "game/modes/run_state.h"
#include "support/block_fixture.h"
#include "support/brick_fixture.h"

namespace {

using engine::GameObject;

struct Case {
  const char* name;
  bool brick;
  bool match3;
  std::optional<int> storedBest;  // none: the mode's first game
  int score;
  int cleared;
  const char* best;  // as shown
  bool newBest;
  const char* clearedCaption;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class EndFigures : public testing::TestWithParam<Case> {};

std::string labelText(GameObject& figures, const std::string& name) {
  GameObject* object = figures.world().find("Canvas/gameover_figures/" + name, true);
  if (!object) return "(no " + name + ")";
  return object->getComponent<engine::TextLabel>()->text;
}

// Runs frames until the fade shows (at most 15 s of them), the figures hidden until then, and
// checks that they show in that same frame.
template <class Play>
void expectHiddenUntilTheFade(Play& play, GameObject& figures) {
  GameObject& fade = *play.game->gameover_blackFade;
  for (int frame = 0; frame < 960 && !fade.activeSelf(); ++frame) {
    ASSERT_FALSE(figures.activeInHierarchy()) << "before the fade, at frame " << frame;
    play.frames(1);
  }
  ASSERT_TRUE(fade.activeSelf());
  EXPECT_TRUE(figures.activeInHierarchy());
}

TEST_P(EndFigures, ShowWithTheFadeTheScoreTheBestAndWhatTheGameCleared) {
  const Case& c = GetParam();
  const std::string bestKey = std::string(c.brick ? "BrickInv_12_18" : "Block_8_8") + (c.match3 ? "_Match3" : "") +
                              "_HiScore";
  std::optional<testing_support::BlockGame> block;
  std::optional<testing_support::BrickGame> brick;
  engine::Engine* engine = nullptr;
  GameObject* figures = nullptr;
  if (c.brick) {
    brick.emplace();
    engine = brick->engine.get();
    brick->prepare({.match3 = c.match3, .classic = true});
    brick->load();
    brick->waitForPiece();
    brick->game->fallSpeed = 1000;
    if (c.storedBest) engine->settings().setInt(bestKey, *c.storedBest);
    figures = engine->world().find("Canvas/gameover_figures", true);
    ASSERT_NE(figures, nullptr);
    brick->game->score = c.score;
    brick->game->tally.cleared = c.cleared;
    brick->game->GameOver();
    expectHiddenUntilTheFade(*brick, *figures);
  } else {
    block.emplace();
    engine = block->engine.get();
    game::runState(*engine).Global_Match3_Bool = c.match3;
    block->prepare("Block_8_8");
    block->load("Block_8_8");
    if (c.storedBest) engine->settings().setInt(bestKey, *c.storedBest);
    figures = engine->world().find("Canvas/gameover_figures", true);
    ASSERT_NE(figures, nullptr);
    block->game->score = c.score;
    block->game->tally.cleared = c.cleared;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) block->fill({x, y});
    block->game->startSequence(block->game->CheckSpawnInstances_Coroutine());
    block->frames(1);
    ASSERT_FALSE(block->game->BlockInGame_bool);
    expectHiddenUntilTheFade(*block, *figures);
  }
  EXPECT_EQ(labelText(*figures, "end_score"), std::to_string(c.score));
  EXPECT_EQ(labelText(*figures, "end_best"), c.best);
  EXPECT_EQ(labelText(*figures, "end_cleared"), std::to_string(c.cleared));
  EXPECT_EQ(labelText(*figures, "end_cleared_caption"), c.clearedCaption);
  EXPECT_EQ(figures->world().find("Canvas/gameover_figures/end_new_best", true)->activeInHierarchy(), c.newBest);
  // The best is the game over screen's to store.
  EXPECT_EQ(engine->settings().getInt(bestKey), c.storedBest.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, EndFigures,
    testing::Values(
        Case{"BlockFirstGame", false, false, std::nullopt, 321, 7, "321", true, "Lines cleared"},
        Case{"BlockFirstGameOfNothing", false, false, std::nullopt, 0, 0, "0", false, "Lines cleared"},
        Case{"BlockMatchingTheBest", false, false, 321, 321, 4, "321", false, "Lines cleared"},
        Case{"BlockMatch3UnderTheBest", false, true, 5000, 321, 12, "5000", false, "Groups cleared"},
        Case{"BrickOverTheBest", true, false, 100, 321, 3, "321", true, "Rows cleared"},
        Case{"BrickMatch3UnderTheBest", true, true, 4000, 321, 9, "4000", false, "Groups cleared"}),
    [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

}  // namespace
