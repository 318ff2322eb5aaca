// What a failure inside a component or a timed sequence does: tests see it thrown out of the
// frame; the game says one line on stderr, ends that call or sequence, and completes the frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/asset_error.h"
#include "engine/engine.h"
#include "engine/services/local_ads_sdk.h"
#include "platform/headless/simulated_calendar.h"

namespace {

using namespace engine;

// Picks the one call in which Failing throws; its other calls then do nothing.
enum class FailIn { Start, Update, Sequence, PauseHandler };

struct Failing : Component {
  FailIn where = FailIn::Update;
  int sequenceSteps = 0;
  void start() override {
    if (where == FailIn::Start) throw std::out_of_range("no such colour");
    if (where == FailIn::Sequence) startSequence(failLater());
  }
  void update() override {
    if (where == FailIn::Update) throw std::out_of_range("no such colour");
  }
  void onApplicationPause(bool) override {
    if (where == FailIn::PauseHandler) throw std::out_of_range("no such colour");
  }
  // The throw comes after the co_await, once the coroutine is resumed, so it is not a failure of
  // the start() that began the sequence.
  Task failLater() {
    ++sequenceSteps;
    co_await NextFrame{};
    ++sequenceSteps;
    throw std::out_of_range("no such colour");
  }
};

// Made after the failing one: its update and its sequence must still run in the failing frame.
struct Bystander : Component {
  int updates = 0, sequenceSteps = 0;
  void start() override { startSequence(tick()); }
  void update() override { ++updates; }
  Task tick() {
    for (;;) {
      co_await NextFrame{};
      ++sequenceSteps;
    }
  }
};

std::unique_ptr<Engine> engineWith(bool failuresAreFatal) {
  EngineConfig config{TILVORA_ASSET_DIR, {1080, 1920}, 1, false};
  config.calendar = platform::simulatedCalendar;
  config.failuresAreFatal = failuresAreFatal;
  return std::make_unique<Engine>(config, SettingsStore::openInMemory(), std::make_unique<LocalAdsSdk>(),
                                  SystemServices::headless(), Engine::ComponentRegistration{});
}

struct Case {
  const char* name;
  FailIn where;
  const char* stderrMentions;
};
// The text before the colon tells which kind of call failed, the text after it is the exception's
// own what().
const Case kCases[] = {
    {"start", FailIn::Start, "a component's start failed: no such colour"},
    {"update", FailIn::Update, "a component's update failed: no such colour"},
    {"sequence", FailIn::Sequence, "a timed sequence failed: no such colour"},
    {"pause handler", FailIn::PauseHandler, "a pause or focus handler failed: no such colour"},
};

TEST(FailurePolicy, InTheGameAFailureSaysOneLineEndsItsCallAndTheFrameCompletes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto engine = engineWith(false);
    // where is set only after addComponent returns, so the start case relies on start() running
    // later, inside a frame.
    engine->world().createObject("failing").addComponent<Failing>().where = c.where;
    Bystander& bystander = engine->world().createObject("bystander").addComponent<Bystander>();
    // Sent before the capture begins, yet the handler's message is expected in the captured text:
    // the handler runs within the frames below.
    engine->notifyPause(true);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) engine->frame(1.0 / 60);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.stderrMentions), std::string::npos) << said;
    // update throws again in each of the three frames, as a failed component is still updated; the
    // other failures happen once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.where == FailIn::Update ? 3 : 1) << said;
    EXPECT_EQ(bystander.updates, 3);
    // The first frame starts tick(), which stops at its co_await; the second and third each resume
    // it once, giving 2 steps.
    EXPECT_EQ(bystander.sequenceSteps, 2);
    EXPECT_EQ(engine->world().scheduler().running(), 1u);  // the failed sequence has ended
  }
}

TEST(FailurePolicy, InTestsAFailureIsThrownOutOfTheFrame) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto engine = engineWith(true);
    engine->world().createObject("failing").addComponent<Failing>().where = c.where;
    engine->notifyPause(true);
    // One frame would not do for every case: the sequence throws only when it is resumed, after
    // the frame that started it.
    EXPECT_THROW(
        for (int i = 0; i < 3; ++i) engine->frame(1.0 / 60), std::out_of_range);
  }
}

// failuresAreFatal is false as in the first test, and the failure comes from update() too; what
// lets it out of the frame is its type, AssetError.
TEST(FailurePolicy, ADamagedAssetEndsTheRunEvenInTheGame) {
  struct LoadsABrokenTemplate : Component {
    void update() override { engine().instantiate("prefab/NoSuchTemplate"); }
  };
  auto engine = engineWith(false);
  engine->world().createObject("loader").addComponent<LoadsABrokenTemplate>();
  EXPECT_THROW(engine->frame(1.0 / 60), AssetError);
}

}  // namespace
