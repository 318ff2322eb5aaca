// The headless platform: what the protocol queues reaches the engine at the next frame, in the
// order it was queued (a lost focus lets go only of what was held before it), the system's
// notifications before that frame's updates; its calendar starts at 2026-01-01 00:00:00 UTC and
// follows the engine's real time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_engine.h"
#include "app/tick.h"

namespace {

using engine::Key;

// Both ticking tests step by this exact length, so the time a run covers is the count of ticks
// times a 60th of a second.
constexpr double kFrame = 1.0 / 60.0;

app::HeadlessGame headlessGame() {
  app::Options options;
  options.headless = true;
  options.assetRoot = TILVORA_ASSET_DIR;
  return app::makeHeadlessGame(options);
}

TEST(HeadlessPlatform, QueuedInputTakesEffectAtTheNextFrameInTheOrderItCame) {
  using Queue = std::function<void(engine::InputQueue&)>;
  const Queue press = [](engine::InputQueue& q) {
    q.movePointer({100, 200});
    q.pressButton();
  };
  const Queue holdLeft = [](engine::InputQueue& q) { q.keyEvent(Key::Left, true); };
  const Queue loseFocus = [](engine::InputQueue& q) { q.notifyFocus(false); };
  const Queue twoTouches = [](engine::InputQueue& q) { q.setTouches(2); };
  // The last three fields are what the engine's input must read after one frame has taken the
  // whole queue.
  struct Case {
    const char* what;
    std::vector<Queue> queued;
    bool held;
    int touches;
    bool leftHeld;
  };
  // A press alone counts as one touch, and a later setTouches(2) replaces that count while the
  // button stays held. The last two rows queue the same calls in a different order: focus lost
  // last clears the button, touches and key, focus lost first clears nothing.
  const Case cases[] = {
      {"a press", {press}, true, 1, false},
      {"a press, then touches set", {press, twoTouches}, true, 2, false},
      {"a press and a key, then the focus lost", {press, holdLeft, loseFocus}, false, 0, false},
      {"the focus lost, then a press and a key", {loseFocus, press, holdLeft}, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::HeadlessGame game = headlessGame();
    for (const Queue& queue : c.queued) queue(game.platform->input());
    EXPECT_FALSE(game.engine->rawInput().buttonHeld) << "taken before the frame";
    ASSERT_TRUE(app::tick(*game.platform, *game.engine, kFrame));
    const engine::Input& input = game.engine->input();
    EXPECT_EQ(input.button(), c.held);
    EXPECT_EQ(input.touchCount(), c.touches);
    EXPECT_EQ(input.key(Key::Left), c.leftHeld);
    // Every row queues the press, so this holds for the lost focus too: it releases what was held
    // but leaves the pointer where it was.
    EXPECT_EQ(input.pointerScreen(), (engine::Vec2{100, 200}));
    // Handed over once: the next frame sees no new press.
    ASSERT_TRUE(app::tick(*game.platform, *game.engine, kFrame));
    EXPECT_FALSE(game.engine->input().buttonDown());
  }
}

// Global because the listener is created without arguments and has nowhere else to write. It keeps
// its entries until cleared.
std::vector<std::string> journal;

struct Listener : engine::Component {
  void onApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
  void onApplicationFocus(bool focused) override { journal.push_back(focused ? "focus" : "no focus"); }
  void update() override { journal.push_back("update"); }
};

TEST(HeadlessPlatform, TheSystemsNotificationsAreDeliveredBeforeTheNextFramesUpdates) {
  app::HeadlessGame game = headlessGame();
  game.engine->world().createObject("listener").addComponent<Listener>();
  // Whatever the listener writes during its first frame is wiped below, so the final list comes
  // from the second frame alone.
  ASSERT_TRUE(app::tick(*game.platform, *game.engine, kFrame));
  journal.clear();
  engine::InputQueue& queue = game.platform->input();
  queue.notifyPause(true);
  queue.notifyFocus(false);
  queue.notifyFocus(true);
  queue.notifyPause(false);
  EXPECT_TRUE(journal.empty()) << "delivered before the frame";
  ASSERT_TRUE(app::tick(*game.platform, *game.engine, kFrame));
  // Focus lost and regained within one frame still gives two calls: changes that cancel out are
  // not merged.
  EXPECT_EQ(journal, (std::vector<std::string>{"pause", "no focus", "focus", "resume", "update"}));
}

TEST(HeadlessPlatform, ItsCalendarStartsAtTheNewYearOf2026AndFollowsRealTime) {
  struct Case {
    double realtime;
    int year, month, day, hour, minute, second;
  };
  // 0.99 stays at second 0, so fractions are dropped, not rounded. 3661.5 is 3600 + 60 + 1.5,
  // hence 01:01:01. 31 days pass the end of January, and 365 days make a full year because 2026 is
  // not a leap year.
  const Case cases[] = {
      {0, 2026, 1, 1, 0, 0, 0},
      {0.99, 2026, 1, 1, 0, 0, 0},
      {3661.5, 2026, 1, 1, 1, 1, 1},
      {31 * 86400.0 + 59, 2026, 2, 1, 0, 0, 59},
      {365 * 86400.0, 2027, 1, 1, 0, 0, 0},
  };
  // The platform is a temporary destroyed at the end of this statement, so the calendar has to
  // work without it.
  const engine::Calendar calendar = platform::HeadlessPlatform({1080, 1920}).calendar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.realtime);
    const engine::CalendarTime now = calendar(c.realtime);
    EXPECT_TRUE(now.simulated);
    // tm_year counts from 1900 and tm_mon from 0: January 2026 is stored as 126 and 0.
    EXPECT_EQ(now.date.tm_year + 1900, c.year);
    EXPECT_EQ(now.date.tm_mon + 1, c.month);
    EXPECT_EQ(now.date.tm_mday, c.day);
    EXPECT_EQ(now.date.tm_hour, c.hour);
    EXPECT_EQ(now.date.tm_min, c.minute);
    EXPECT_EQ(now.date.tm_sec, c.second);
  }
}

TEST(HeadlessPlatform, TheEngineReadsItsCalendarAtTheEnginesRealTime) {
  app::HeadlessGame game = headlessGame();
  // 150 frames end mid-second, so rounding in the summed frame times cannot tip the result into a
  // neighbouring second.
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(app::tick(*game.platform, *game.engine, kFrame));
  const engine::CalendarTime now = game.engine->calendarNow();
  EXPECT_TRUE(now.simulated);
  EXPECT_EQ(now.date.tm_sec, 2);  // 2.5 s after the start
}

}  // namespace
