// Timed sequences: their clocks, their order, and their end with their owner.
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

using namespace engine;
using testing_support::kFrame;
using testing_support::makeEngine;
using testing_support::stepFrames;

// Adds nothing to Component: it only gives the sequences an owner, by which they are started,
// stopped and ended.
struct Host : Component {};

struct Sequences : ::testing::Test {
  // Must stay above host, which is made from this engine; members are initialised in the order of
  // their declaration.
  std::unique_ptr<Engine> engine = makeEngine();
  Host& host = engine->world().createObject("host").addComponent<Host>();
  std::vector<std::string> log;

  // The frame count at which a sequence records each step.
  uint64_t frame() const { return engine->time().frameCount; }
};

TEST_F(Sequences, StartingRunsAtOnceUpToTheFirstWait) {
  // The lambda captures nothing and takes the log as a parameter. Captures would live in the
  // lambda object, which is gone at the end of this statement while the coroutine waits;
  // parameters are kept in the coroutine's own frame. What a reference parameter points to must
  // outlive the sequence. The other sequences here follow the same rule.
  host.startSequence([](std::vector<std::string>& out) -> Task {
    out.push_back("before");
    co_await NextFrame{};
    out.push_back("after");
  }(log));
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  stepFrames(*engine, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(Sequences, AWaitOfThreeHundredthsAtSixtyFramesASecondResumesTwoFramesLater) {
  uint64_t startedAt = 0, resumedAt = 0;
  host.startSequence([](Sequences& t, uint64_t& started, uint64_t& resumed) -> Task {
    started = t.frame();
    co_await WaitSeconds{0.03};
    resumed = t.frame();
  }(*this, startedAt, resumedAt));
  // One frame makes 0.0167 seconds, short of 0.03, and two make 0.0333, so the wait ends on the
  // second. The third frame shows that the recorded number is not just the last frame stepped.
  stepFrames(*engine, 3);
  EXPECT_EQ(resumedAt, startedAt + 2);
}

TEST_F(Sequences, SecondsWaitsResumeOnTheFirstFrameAtOrPastTheirTime) {
  struct Case {
    double seconds;
    int frames;  // after which it has resumed, at 60 frames a second
  };
  // The count is the seconds times 60, rounded up: 0.91 gives 54.6 and so 55. A wait of zero still
  // takes one frame. 1/60, 0.25 and 0.8 fall exactly on a frame, where a rounding error in the
  // summed time could delay them by one.
  for (Case c : {Case{0.0, 1}, Case{1.0 / 60, 1}, Case{0.02, 2}, Case{0.25, 15}, Case{0.8, 48}, Case{0.91, 55}}) {
    auto local = makeEngine();
    Host& h = local->world().createObject("h").addComponent<Host>();
    bool done = false;
    h.startSequence([](double s, bool& flag) -> Task {
      co_await WaitSeconds{s};
      flag = true;
    }(c.seconds, done));
    // Checked one frame early and then on the frame itself, so resuming too soon fails as surely
    // as too late. For a count of 1 this steps no frame at all.
    stepFrames(*local, c.frames - 1);
    EXPECT_FALSE(done) << c.seconds;
    stepFrames(*local, 1);
    EXPECT_TRUE(done) << c.seconds;
  }
}

TEST_F(Sequences, ThoseDueInOneFrameResumeInStartOrder) {
  // Started in the order a, b, c with waits that all end in the same frame.
  for (auto [name, seconds] : {std::pair{"a", 0.05}, std::pair{"b", 0.04}, std::pair{"c", 0.05}})
    host.startSequence([](std::string n, double s, std::vector<std::string>& out) -> Task {
      co_await WaitSeconds{s};
      out.push_back(n);
    }(name, seconds, log));
  // At 60 frames a second 0.05 is three frames, and 0.04 is 2.4, rounded up to three. The time of
  // b is past before that of a, so resuming by due time would put b first.
  stepFrames(*engine, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Sequences, SecondsStandStillAtTimeScaleZeroWhileFrameAndConditionWaitsGoOn) {
  int frames = 0;
  bool seconds = false, condition = false;
  int tick = 0;
  host.startSequence([](bool& flag) -> Task {
    co_await WaitSeconds{0.1};
    flag = true;
  }(seconds));
  host.startSequence([](int& n) -> Task {
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  }(frames));
  host.startSequence([](bool& flag, int& t) -> Task {
    // The condition reads the test's own tick, which grows by one before each frame, so it turns
    // true in the fifth of the twenty.
    co_await WaitUntil{[&t] { return t >= 5; }};
    flag = true;
  }(condition, tick));
  engine->time().timeScale = 0;
  for (int i = 0; i < 20; ++i) {
    ++tick;
    stepFrames(*engine, 1);
  }
  EXPECT_FALSE(seconds);
  EXPECT_EQ(frames, 20);
  EXPECT_TRUE(condition);
  EXPECT_EQ(engine->time().time, 0.0);
  EXPECT_NEAR(engine->time().realtimeSinceStartup, 20 * kFrame, 1e-12);
  engine->time().timeScale = 1;
  // The wait of 0.1 seconds is six frames, and all six are still needed: the twenty frames at
  // scale zero counted for nothing.
  stepFrames(*engine, 6);
  EXPECT_TRUE(seconds);
}

TEST_F(Sequences, NestedSequencesRunAsPartOfTheirCaller) {
  auto inner = [](std::vector<std::string>& out) -> Task {
    out.push_back("inner begins");
    co_await NextFrame{};
    out.push_back("inner ends");
  };
  // The inner sequence starts within this call and runs to its own wait. When it ends, the outer
  // goes on in that same frame, so nesting costs no extra one.
  host.startSequence([](std::vector<std::string>& out, decltype(inner) nested) -> Task {
    co_await nested(out);
    out.push_back("outer goes on");
  }(log, inner));
  EXPECT_EQ(log.size(), 1u);
  stepFrames(*engine, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends", "outer goes on"}));
}

// Stands in a sequence as a local: the flag tells from outside whether the coroutine's frame still
// exists.
struct Tracker {
  bool* alive;
  explicit Tracker(bool* flag) : alive(flag) { *alive = true; }
  ~Tracker() { *alive = false; }
};

TEST_F(Sequences, ASequenceEndsWithItsOwnerAndItsLocalsAreDestroyed) {
  bool localAlive = false;
  int resumed = 0;
  host.startSequence([](bool* alive, int& n) -> Task {
    Tracker tracker(alive);
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  }(&localAlive, resumed));
  stepFrames(*engine, 2);
  EXPECT_EQ(resumed, 2);
  EXPECT_TRUE(localAlive);
  engine->destroy(&host.gameObject());
  EXPECT_TRUE(localAlive);  // until the end of the frame
  // The owner is only marked so far, so the sequence resumes once more in this frame, from 2 to 3,
  // before its end destroys owner, sequence and tracker.
  stepFrames(*engine, 1);
  EXPECT_FALSE(localAlive);
  EXPECT_EQ(resumed, 3);  // it still ran in the frame of its owner's destruction
  EXPECT_EQ(engine->world().scheduler().running(), 0u);
}

TEST_F(Sequences, AllSequencesEndWithTheirScene) {
  bool localAlive = false;
  host.startSequence([](bool* alive) -> Task {
    Tracker tracker(alive);
    co_await WaitSeconds{100};
  }(&localAlive));
  // Takes effect at once, with no frame stepped, and on a sequence that is nowhere near the end of
  // its wait.
  engine->world().clear();
  EXPECT_FALSE(localAlive);
}

TEST_F(Sequences, StopAllSequencesEndsOnlyThatComponentsSequences) {
  Host& other = engine->world().createObject("other").addComponent<Host>();
  int mine = 0, theirs = 0;
  auto counter = [](int& n) -> Task {
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  };
  host.startSequence(counter(mine));
  other.startSequence(counter(theirs));
  stepFrames(*engine, 1);
  // Both sequences come from the same lambda and differ only in their owner. Mine stays at 1,
  // while theirs goes on through two more frames to 3.
  host.stopAllSequences();
  stepFrames(*engine, 2);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 3);
}

}  // namespace
