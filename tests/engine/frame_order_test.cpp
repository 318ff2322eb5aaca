// The engine's frame contract: the order of the phases, when new objects start, and when
// destroyed objects leave.
#include <gtest/gtest.h>

#include "engine/input/hit_area.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using testing_support::makeEngine;
using testing_support::stepFrames;

// Engine callbacks are turned into lines of text in this one shared list, which the order tests
// compare with the sequence they expect. Recorder components and the sequences they start append
// to it, and the fixture's presenter adds "draw". SetUp empties it before each test, and a test
// clears it again after a first frame when start-up lines would get in the way. The tests of
// destruction and scene loading look at the world and at references instead.
std::vector<std::string> journal;

struct Recorder : Component {
  std::string label;
  std::function<void()> onUpdate;
  // Uses the object's name because make() can set the label only after addComponent has returned.
  void awake() override { journal.push_back("awake " + gameObject().name()); }
  void start() override {
    journal.push_back("start " + label);
    startSequence(everyFrame());
    startSequence(everyEndOfFrame());
  }
  void update() override {
    journal.push_back("update " + label);
    // The exchange empties onUpdate before the call, so a hook runs in one update only.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void onPointerDown(const PointerEvent&) override { journal.push_back("press " + label); }
  void onApplicationFocus(bool) override { journal.push_back("focus " + label); }
  void onDestroy() override { journal.push_back("destroy " + label); }
  Task everyFrame() {
    for (;;) {
      // Waiting comes before writing, so the frame that starts a component has no "sequence" line.
      co_await NextFrame{};
      journal.push_back("sequence " + label);
    }
  }
  Task everyEndOfFrame() {
    for (;;) {
      // Unlike NextFrame, this resumes within the frame that started it, after the draw.
      co_await EndOfFrame{};
      journal.push_back("end of frame " + label);
    }
  }
};

struct FrameOrder : ::testing::Test {
  std::unique_ptr<Engine> engine = makeEngine();
  GameObject& camera = engine->world().createObject("camera");
  void SetUp() override {
    journal.clear();
    camera.addComponent<Camera>().orthographicSize = 10;
    engine->setPresenter([](const DrawList&) { journal.push_back("draw"); });
  }
  Recorder& make(const std::string& label) {
    Recorder& r = engine->world().createObject(label).addComponent<Recorder>();
    r.label = label;
    return r;
  }
};

TEST_F(FrameOrder, PhasesRunInTheirOrderEachFrame) {
  Recorder& a = make("a");
  a.gameObject().addComponent<HitArea>().size = {2, 2};
  make("b");
  // Uses up the awake and start lines, so that the journal compared below holds a single running
  // frame.
  stepFrames(*engine, 1);
  journal.clear();

  // Frame 2: a focus notification, a press on a, and a destroys b during its update.
  engine->notifyFocus(true);
  engine->rawInput().pointerScreen = camera.getComponent<Camera>()->worldToScreen({0, 0});
  engine->rawInput().press();
  // b still gets its update and its sequence step in this frame, but is gone before the draw, so
  // only a writes "end of frame".
  a.onUpdate = [this] { engine->destroy(engine->world().find("b")); };
  stepFrames(*engine, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "focus a", "focus b", "press a", "update a", "update b", "sequence a",
                         "sequence b", "destroy b", "draw", "end of frame a"}));
}

TEST_F(FrameOrder, ObjectsMadeDuringAFrameStartOnTheNextOne) {
  Recorder& a = make("a");
  // Made in the middle of a's update, "late" wakes at once but gets no start or update until the
  // next frame.
  a.onUpdate = [this] { make("late"); };
  stepFrames(*engine, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"awake a", "start a", "update a", "awake late",
                                               "draw", "end of frame a"}));
  journal.clear();
  stepFrames(*engine, 1);
  // Being first in the journal means the start comes before any update of that frame.
  EXPECT_EQ(journal.front(), "start late");
}

// A component whose update() is its base's, not its own, is updated all the same, in its place
// in creation order; components with no update() between them change nothing of that order.
struct LikeARecorder final : Recorder {};

TEST_F(FrameOrder, AnUpdateTakenFromABaseIsCalledInCreationOrder) {
  make("a");
  engine->world().createObject("still").addComponent<HitArea>();
  LikeARecorder& b = engine->world().createObject("b").addComponent<LikeARecorder>();
  // make() builds plain Recorders, so the label is set by hand here.
  b.label = "b";
  make("c");
  stepFrames(*engine, 2);
  std::vector<std::string> updates;
  // Keeps the update lines alone: three components over two frames give six.
  for (const std::string& line : journal)
    if (line.starts_with("update")) updates.push_back(line);
  EXPECT_EQ(updates, (std::vector<std::string>{"update a", "update b", "update c", "update a",
                                               "update b", "update c"}));
}

TEST_F(FrameOrder, DisabledOrHiddenComponentsStartWhenEnabledAndShown) {
  Recorder& a = make("a");
  a.setEnabled(false);
  Recorder& b = make("b");
  // a is held back by its own switch and b by its object's; either is enough to delay the start.
  b.gameObject().setActive(false);
  stepFrames(*engine, 1);
  EXPECT_FALSE(a.started());
  EXPECT_FALSE(b.started());
  a.setEnabled(true);
  b.gameObject().setActive(true);
  stepFrames(*engine, 1);
  EXPECT_TRUE(a.started());
  EXPECT_TRUE(b.started());
}

TEST_F(FrameOrder, ADestroyedChildStaysAChildUntilTheEndOfItsFrame) {
  GameObject& tray = engine->world().createObject("tray");
  GameObject& piece = engine->world().createObject("piece", &tray);
  engine->world().createObject("other", &tray);
  Ref<Recorder> recorder = &piece.addComponent<Recorder>();
  ObjectRef pieceRef = piece.ref();
  size_t childrenDuringFrame = 0;
  Recorder& watcher = make("watcher");
  // Capturing locals by reference works because the hook runs inside stepFrames below, while they
  // are alive.
  watcher.onUpdate = [&] {
    engine->destroy(&piece);
    engine->destroy(&piece);  // a second call is harmless
    childrenDuringFrame = tray.childCount();
  };
  stepFrames(*engine, 1);
  // Both "piece" and "other" are still counted after the destroy calls; the count falls to 1 once
  // the frame ends.
  EXPECT_EQ(childrenDuringFrame, 2u);
  EXPECT_EQ(tray.childCount(), 1u);
  EXPECT_EQ(tray.child(0)->name(), "other");
  EXPECT_FALSE(pieceRef);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(recorder.get(), nullptr);
}

TEST_F(FrameOrder, DestroyingAParentTakesItsChildrenAndANewObjectNeverRevivesOldReferences) {
  GameObject& parent = engine->world().createObject("parent");
  ObjectRef child = engine->world().createObject("child", &parent).ref();
  engine->destroy(&parent);
  stepFrames(*engine, 1);
  EXPECT_FALSE(child);
  // The freed slot is reused with a new generation.
  engine->world().createObject("newcomer");
  // Parent and child each freed a slot, so two newcomers are made to take up both, whichever is
  // reused first.
  engine->world().createObject("newcomer 2");
  EXPECT_FALSE(child);
}

TEST_F(FrameOrder, ASceneLoadAskedDuringAFrameHappensAfterIt) {
  // Declared before the engine that reads from it, so it is destroyed after it.
  testing_support::TempAssets assets;
  assets.write("scenes/Next.json", R"({"objects": [{"name": "fresh"}]})");
  auto local = makeEngine(assets.root());
  GameObject& old = local->world().createObject("old");
  local->loadScene("Next");
  // The request alone changes nothing: the old object stays until a frame has been stepped.
  EXPECT_EQ(local->world().find("old"), &old);
  stepFrames(*local, 1);
  EXPECT_EQ(local->world().find("old"), nullptr);
  EXPECT_NE(local->world().find("fresh"), nullptr);
  EXPECT_EQ(local->sceneName(), "Next");
}

}  // namespace
