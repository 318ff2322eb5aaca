// The game's random source: inclusive ranges, seeds and scripted values.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace {

using engine::Random;

TEST(Random, DrawsCoverBothEndsAndNothingOutside) {
  Random random(7);
  std::set<int> seen;
  // Six values in 2000 draws: an even generator would all but surely show each of them, and the
  // fixed seed makes every run the same.
  for (int i = 0; i < 2000; ++i) {
    int v = random.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  // The third generator guards against a seed that is ignored: with that, all three lists would be
  // equal.
  Random a(42), b(42), c(43);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 20; ++i) {
    da.push_back(a.range(0, 1000));
    db.push_back(b.range(0, 1000));
    dc.push_back(c.range(0, 1000));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
}

// A kept game goes on with the draws it would have had: a state set back into another source
// gives the same draws from there on.
TEST(Random, AStateSetBackGivesTheDrawsThatFollowedIt) {
  Random played(9);
  for (int i = 0; i < 5; ++i) played.range(1, 6);
  Random continued(1);
  continued.setState(played.state());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(continued.range(0, 1000), played.range(0, 1000)) << "draw " << i;
}

TEST(Random, QueuedValuesComeFirstAndOutOfRangeOnesAreReported) {
  Random random(1);
  random.queue(3);
  // A queued value that does not fit is used up by the draw that meets it, so the 0 behind it
  // answers the next draw.
  random.queue(9);
  random.queue(0);
  EXPECT_EQ(random.range(0, 3), 3);
  EXPECT_FALSE(random.takeError());
  int fallback = random.range(0, 3);  // 9 does not fit: the generator answers instead
  EXPECT_GE(fallback, 0);
  EXPECT_LE(fallback, 3);
  auto error = random.takeError();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("9"), std::string::npos);
  EXPECT_EQ(random.range(0, 3), 0);
  // takeError() also clears the error, so the refusal of 9 is told once and not again after a good
  // draw.
  EXPECT_FALSE(random.takeError());
}

}  // namespace
