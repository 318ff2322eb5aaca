// What a screen reader hears of a block game: nothing at its start, a new best as its sign
// becomes due, the score once it has settled after a clear, and the game over with the score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/block_fixture.h"

namespace {

using Lines = std::vector<std::string>;

Lines heard(testing_support::BlockGame& play, int frames) {
  play.frames(frames);
  return play.engine->system().takeAnnouncements();
}

TEST(GameAnnouncements, AClearANewBestAndTheGameOverAreSaid) {
  struct Case {
    int best;
    Lines afterClear;
  };
  // A one-line clear pays 115; a stored best of 0 is no best to pass (the mode's first game).
  const Case cases[] = {{0, {"Score 115"}}, {200, {"Score 115"}}, {100, {"New best score: 115", "Score 115"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("best " + std::to_string(c.best));
    testing_support::BlockGame play;
    play.engine->settings().setInt("Block_8_8_HiScore", c.best);
    play.prepare();
    play.queueDeal({0, 0, 0}, {"Bl_Tet_I_1", "Bl_Tet_I_1", "Bl_Tet_I_1"}, {1, 1, 1});
    play.load();
    for (int x = 1; x < 8; ++x) play.fill({x, 0});
    EXPECT_EQ(heard(play, 5), Lines{});

    play.drop(play.piece(0), {0, 0});
    EXPECT_EQ(heard(play, 60), c.afterClear);

    for (int y = 0; y < play.game->gridHeight(); ++y)
      for (int x = 0; x < play.game->gridWidth(); ++x)
        if (!play.filled({x, y})) play.fill({x, y});
    play.game->startSequence(play.game->CheckSpawnInstances_Coroutine());
    EXPECT_EQ(heard(play, 2), Lines{"Game over. Score 115"});
  }
}

}  // namespace
