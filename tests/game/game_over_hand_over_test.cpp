// The screen between the end of a game and the game over screen says one thing at a time: the
// cover's message from the end, then only the fade's "Game over" (the cover stays, taking the
// presses), in both games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_label.h"
#include "support/block_fixture.h"
#include "support/brick_fixture.h"

namespace {

using engine::GameObject;

// The texts of the labels shown under `root`.
std::vector<std::string> shownTexts(const GameObject& root) {
  std::vector<std::string> texts;
  if (!root.activeInHierarchy()) return texts;
  if (auto* label = root.getComponent<engine::TextLabel>()) texts.push_back(label->text);
  for (GameObject* child : root.children())
    for (std::string& text : shownTexts(*child)) texts.push_back(std::move(text));
  return texts;
}

// Runs `frame` until the fade shows (at most 15 s of frames); then what the cover and the fade
// say, just before and from then on.
template <class Play>
void expectOneMessageAtATime(Play& play, const std::string& coverMessage) {
  GameObject& cover = *play.game->zaglushka_For_UI;
  GameObject& fade = *play.game->gameover_blackFade;
  EXPECT_EQ(shownTexts(cover), std::vector<std::string>{coverMessage});
  for (int frame = 0; frame < 960 && !fade.activeSelf(); ++frame) {
    EXPECT_EQ(shownTexts(cover), std::vector<std::string>{coverMessage});
    play.frames(1);
  }
  ASSERT_TRUE(fade.activeSelf());
  for (int frame = 0; frame < 60; ++frame, play.frames(1)) {
    EXPECT_TRUE(cover.activeSelf()) << "the cover still takes the presses";
    EXPECT_TRUE(shownTexts(cover).empty()) << "the cover's message shows around the fade's";
    EXPECT_EQ(shownTexts(fade), std::vector<std::string>{"Game over"});
  }
}

TEST(GameOverHandOver, TheBlockGameSaysNoMoreMovesThenOnlyGameOver) {
  testing_support::BlockGame play;
  play.load("Block_8_8", 70);
  for (int y = 0; y < play.game->gridHeight(); ++y)
    for (int x = 0; x < play.game->gridWidth(); ++x) play.fill({x, y});
  play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
  play.frames(1);
  ASSERT_FALSE(play.game->BlockInGame_bool);
  expectOneMessageAtATime(play, "No more moves");
}

TEST(GameOverHandOver, TheBrickGameSaysNoMoreRoomThenOnlyGameOver) {
  testing_support::BrickGame play;
  play.prepare();
  play.load();
  play.game->GameOver();
  expectOneMessageAtATime(play, "No more room");
}

}  // namespace
