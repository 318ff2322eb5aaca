// Rate and share: the rate count and the store links, the share text of every game, what is
// handed to the phone, the development environment, one share for two quick clicks, and the
// desktop's notice of a share, clear of the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "build_settings.h"
#include "engine/input/hit_area.h"
#include "engine/services/local_ads_sdk.h"
#include "game/game_components.h"
#include "game/game_over/b_go_share.h"
#include "game/modes/run_state.h"
#include "platform/headless/simulated_calendar.h"
#include "support/presses.h"
#include "support/test_engine.h"

namespace {

using game::B_GO_Share;
using testing_support::stepFrames;

// Clicks the rate and share buttons in real scenes and reads back what the engine's system
// services recorded: opened links, share requests and intent calls. The run state's flags choose
// the current game and the settings hold its best score, so tests set both before the click that
// uses them. The take calls empty their record, so each one returns what came since the last. The
// final test compares two drawn frames instead, to find the share notice and hold it against the
// buttons.
const std::string kMarketLink = std::string("market://details?id=") + build_settings::kStoreAppId;
// Follows directly after the score in a share text, so its first character is the full stop that
// ends the score's sentence.
const std::string kCommon =
    std::string(".\nGet the Tilvora app from the link below. \nCheers\n\n") + build_settings::kStoreWebUrl;

// An engine with the system services given, as a backend would make it.
std::unique_ptr<engine::Engine> engineWith(engine::SystemServices services, bool dev = false) {
  engine::EngineConfig config{TILVORA_ASSET_DIR, {1080, 1920}, 1, dev};
  config.calendar = platform::simulatedCalendar;
  // The settings live in memory, so each engine starts with no stored scores or rate count, and
  // what one test writes cannot reach another.
  return std::make_unique<engine::Engine>(
      config, engine::SettingsStore::openInMemory(),
      std::make_unique<engine::LocalAdsSdk>(engine::LocalAdsSdk::Mode::Offline), std::move(services),
      game::registerGameComponents);
}

// Loads a scene, runs its first frame, then presses and releases on an object of it.
void openAndClick(engine::Engine& engine, const std::string& scene, const std::string& button) {
  // Run state flags and settings written before this call survive the scene load, which lets
  // callers prepare the game first and click the same button again in a newly loaded scene.
  engine.loadSceneNow(scene);
  stepFrames(engine, 1);
  testing_support::pressAndRelease(engine, button, 1);
}

TEST(RateButton, EachClickCountsAndOpensTheStoreAppOnBothScreens) {
  for (const char* scene : {"GameOver", "RateMenu"}) {
    SCOPED_TRACE(scene);
    auto engine = testing_support::makeEngine();  // its system opens every link
    game::runState(*engine).Global_Block_8_8_Game_Bool = true;
    openAndClick(*engine, scene, "b_rate_gr");
    EXPECT_EQ(engine->settings().getInt("RateCount"), 1);
    // The scene is loaded anew, so reaching 2 shows that the count is kept in the settings and not
    // in the button.
    openAndClick(*engine, scene, "b_rate_gr");
    EXPECT_EQ(engine->settings().getInt("RateCount"), 2);
    EXPECT_EQ(engine->system().takeLinks(), (std::vector<std::string>{kMarketLink, kMarketLink}));
    EXPECT_EQ(engine->sceneName(), scene);  // rating leaves the screen up
  }
}

// One more than INT32_MAX does not fit in an int, so the click must leave the count as it is.
TEST(RateButton, ACountAtTheIntegersLimitStaysThere) {
  auto engine = testing_support::makeEngine();
  game::runState(*engine).Global_Block_8_8_Game_Bool = true;
  engine->settings().setInt("RateCount", INT32_MAX);
  openAndClick(*engine, "GameOver", "b_rate_gr");
  EXPECT_EQ(engine->settings().getInt("RateCount"), INT32_MAX);
}

TEST(RateButton, WithoutAStoreAppTheStoresWebPageOpens) {
  // The opener's result tells whether a link could be opened. It refuses the market link, which
  // makes the button go on to the web page.
  auto webOnly = [](const std::string& link) { return link.starts_with("https://"); };
  auto engine = engineWith(engine::SystemServices(webOnly, {}));
  openAndClick(*engine, "GameOver", "b_rate_gr");
  EXPECT_EQ(engine->settings().getInt("RateCount"), 1);
  // Both links are recorded, the refused one first, while the count rises only once: it counts
  // clicks and not attempts to open a link.
  EXPECT_EQ(engine->system().takeLinks(), (std::vector<std::string>{kMarketLink, build_settings::kStoreWebUrl}));
}

TEST(ShareButton, SharesTheBestOfTheCurrentGameWithItsOwnMessage) {
  struct Case {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(game::RunState&);
    const char* key;
    // With no stored value the text must end in 0, which is what value_or(0) expects for the plain
    // 8 x 8 case.
    std::optional<int> best;  // none: never stored
    const char* message;
  };
  const Case cases[] = {
      {[](game::RunState& run) { run.Global_BrickInv_Game_Bool = true; }, "BrickInv_12_18_HiScore", 120,
       "I challenge you to beat my high score in Tilvora. My HiScore in Ascendo is "},
      {[](game::RunState& run) { run.Global_BrickInv_Game_Bool = run.Global_Match3_Bool = true; },
       "BrickInv_12_18_Match3_HiScore", 7,
       "I challenge you to beat my high score in Tilvora. My HiScore in Ascendo Match3 is "},
      {[](game::RunState& run) { run.Global_Block_8_8_Game_Bool = true; }, "Block_8_8_HiScore", std::nullopt,
       "I challenge you to beat my high score in Tilvora. My HiScore in Block 8x8 is "},
      {[](game::RunState& run) { run.Global_Block_8_8_Game_Bool = run.Global_Match3_Bool = true; },
       "Block_8_8_Match3_HiScore", 88,
       "I challenge you to beat my high score in Tilvora. My HiScore in Block 8x8 Match3 is "},
      {[](game::RunState& run) { run.Global_Block_10_10_Game_Bool = true; }, "Block_10_10_HiScore", 1010,
       "I challenge you to beat my high score in Tilvora. My HiScore in Block 10x10 is "},
      {[](game::RunState& run) { run.Global_Block_10_10_Game_Bool = run.Global_Match3_Bool = true; },
       "Block_10_10_Match3_HiScore", 3,
       "I challenge you to beat my high score in Tilvora. My HiScore in Block 10x10 Match3 is "},
      {[](game::RunState& run) { run.Global_Block_12_12_Game_Bool = true; }, "Block_12_12_HiScore", 1212,
       "I challenge you to beat my high score in Tilvora. My HiScore in Block 12x12 is "},
      {[](game::RunState& run) { run.Global_Block_12_12_Game_Bool = run.Global_Match3_Bool = true; },
       "Block_12_12_Match3_HiScore", 99999,
       "I challenge you to beat my high score in Tilvora. My HiScore in Block 12x12 Match3 is "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new engine for each case keeps the flags of the previous game from staying set.
    auto engine = testing_support::makeEngine();
    c.set(game::runState(*engine));
    if (c.best) engine->settings().setInt(c.key, *c.best);
    openAndClick(*engine, "GameOver", "b_share_gr");
    const std::vector<engine::ShareRequest> shares = engine->system().takeShares();
    // Asserted rather than expected, because the lines below read the first element.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].text, c.message + std::to_string(c.best.value_or(0)) + kCommon);
    EXPECT_EQ(shares[0].subject, "I challenge you to beat my high score in Tilvora");
    EXPECT_EQ(shares[0].chooserTitle, "Share your high score");
  }
}

// ChangeMessage replaces the text only when a game flag is set. The steps run it without a flag
// before any text exists, then with the 8 x 8 flag, then without one again, so the text goes from
// empty to built and stays built.
TEST(ShareButton, WithNoGameTypeTheLastTextStays) {
  auto engine = testing_support::makeEngine();
  game::runState(*engine).Global_Block_8_8_Game_Bool = true;
  engine->settings().setInt("Block_8_8_HiScore", 64);
  engine->loadSceneNow("GameOver");
  auto* share = engine->world().findObjectOfType<B_GO_Share>();
  ASSERT_NE(share, nullptr);
  // Cleared only after the scene has loaded, so the empty text below also shows that loading alone
  // builds none.
  game::runState(*engine).Global_Block_8_8_Game_Bool = false;
  share->ChangeMessage();
  EXPECT_EQ(share->shareMessageAll, "");
  game::runState(*engine).Global_Block_8_8_Game_Bool = true;
  share->ChangeMessage();
  const std::string built = share->shareMessageAll;
  EXPECT_EQ(built, share->shareMessage_Block_8_8 + "64" + kCommon);
  game::runState(*engine).Global_Block_8_8_Game_Bool = false;
  share->ChangeMessage();
  EXPECT_EQ(share->shareMessageAll, built);
}

TEST(ShareButton, HandsThePhoneTheIntentCallsInOrder) {
  auto engine = engineWith(engine::SystemServices::headless());
  game::runState(*engine).Global_BrickInv_Game_Bool = true;
  engine->settings().setInt("BrickInv_12_18_HiScore", 120);
  openAndClick(*engine, "GameOver", "b_share_gr");
  const std::string text =
      "I challenge you to beat my high score in Tilvora. My HiScore in Ascendo is 120" + kCommon;
  // The order matters on Android: the intent is filled before the chooser wraps it, and the
  // chooser must exist before the activity starts it.
  EXPECT_EQ(engine->system().takeIntentCalls(),
            (std::vector<std::string>{
                "intent = new android.content.Intent()",
                "intent.setAction(Intent.ACTION_SEND)",
                "intent.setType(\"text/plain\")",
                "intent.putExtra(Intent.EXTRA_SUBJECT, \"I challenge you to beat my high score in Tilvora\")",
                "intent.putExtra(Intent.EXTRA_TEXT, \"" + text + "\")",
                "activity = currentActivity()",
                "chooser = Intent.createChooser(intent, \"Share your high score\")",
                "activity.startActivity(chooser)",
            }));
}

TEST(ShareButton, InTheDevelopmentEnvironmentNothingIsShared) {
  // The second argument switches on the development environment, the only difference from the
  // engine of the intent test above.
  auto engine = engineWith(engine::SystemServices::headless(), true);
  game::runState(*engine).Global_Block_10_10_Game_Bool = true;
  openAndClick(*engine, "GameOver", "b_share_gr");
  auto* share = engine->world().findObjectOfType<B_GO_Share>();
  EXPECT_TRUE(engine->system().takeShares().empty());
  EXPECT_TRUE(engine->system().takeIntentCalls().empty());
  EXPECT_EQ(share->shareMessageAll, share->shareMessage_Block_10_10 + "0" + kCommon);  // built all the same
  // The mark must not stay set when nothing was shared, since a click made while it is set is
  // ignored.
  EXPECT_FALSE(share->isProcessing);
}

TEST(ShareButton, TwoClicksInOneFrameShareOnceAndTheNextFrameMayShareAgain) {
  auto engine = testing_support::makeEngine();
  game::runState(*engine).Global_Block_12_12_Game_Bool = true;
  engine->loadSceneNow("GameOver");
  stepFrames(*engine, 1);
  auto* share = engine->world().findObjectOfType<B_GO_Share>();
  ASSERT_NE(share, nullptr);
  // The handler is called directly because a simulated press and release runs frames, and the two
  // clicks have to fall within one.
  share->onPointerClick({});
  EXPECT_TRUE(share->isProcessing);  // until the end of the frame
  share->onPointerClick({});
  stepFrames(*engine, 1);
  // Taking the shares also empties the record, so the 1 expected at the end counts the third click
  // alone.
  EXPECT_EQ(engine->system().takeShares().size(), 1u);
  EXPECT_FALSE(share->isProcessing);
  share->onPointerClick({});
  stepFrames(*engine, 1);
  EXPECT_EQ(engine->system().takeShares().size(), 1u);
}

// A box in screen pixels that starts inside out, so the first added point sets both corners. Left
// empty, it counts as apart from any real box, so a notice with no vertices would pass unnoticed
// without the vertex count check in the test.
struct ScreenBox {
  engine::Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  void add(engine::Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // One separating axis is enough, and touching edges count as apart: a box ending at x 500 is
  // clear of one starting at x 500.
  bool apartFrom(const ScreenBox& o) const {
    return max.x <= o.min.x || min.x >= o.max.x || max.y <= o.min.y || min.y >= o.max.y;
  }
};

// On the desktop a share copies the text and says so for a moment: the notice keeps clear of
// every button of the game over screen, on every phone shape from 21:9 to 3:4.
TEST(ShareNotice, KeepsClearOfEveryButtonOfTheGameOverScreen) {
  const engine::Vec2 screens[] = {{1080, 2520}, {1080, 2340}, {1080, 2160}, {1080, 1920}, {1300, 2000}, {768, 1024}};
  for (engine::Vec2 screen : screens) {
    SCOPED_TRACE(std::to_string(int(screen.x)) + " x " + std::to_string(int(screen.y)));
    auto copied = [](const engine::ShareRequest&) { return std::string("Copied to the clipboard"); };
    auto engine = engineWith(engine::SystemServices([](const std::string&) { return true; }, copied));
    // Set before the scene loads, so that the layout and the click both happen at this size.
    engine->setScreenSize(screen);
    game::runState(*engine).Global_Block_8_8_Game_Bool = true;
    openAndClick(*engine, "GameOver", "b_share_gr");
    // What the notice adds to the frame: the frame now, less the same frame once it has gone
    // (drawn a few times before, so that the scene's pictures and labels have settled into
    // their copies and are drawn the same way in both).
    for (int frame = 0; frame < 3; ++frame) engine->drawList();
    // A copy, because the list is drawn again below and this one is still needed for its vertices.
    const engine::DrawList withNotice = engine->drawList();
    // 180 frames outlast 2.5 s as long as a frame takes more than a 72nd of a second.
    stepFrames(*engine, 180);  // it shows for 2.5 s
    const size_t scene = engine->drawList().vertices.size();
    ASSERT_GT(withNotice.vertices.size(), scene) << "no notice was drawn";
    ScreenBox notice;
    // The notice is drawn last, so its vertices follow the scene's: with 1000 for the scene and
    // 1006 in all, they are numbers 1000 to 1005. This holds only while the scene gives the same
    // number of vertices in both frames.
    for (size_t i = scene; i < withNotice.vertices.size(); ++i) notice.add(withNotice.vertices[i].position);
    EXPECT_GE(notice.min.x, 0);
    EXPECT_GE(notice.min.y, 0);
    EXPECT_LE(notice.max.x, screen.x);
    EXPECT_LE(notice.max.y, screen.y);

    const engine::Camera& camera = *engine->mainCamera();
    for (const engine::Component* component : engine->world().componentsInCreationOrder()) {
      const auto* area = dynamic_cast<const engine::HitArea*>(component);
      // The cast gives null for components that are not hit areas. Areas switched off, by
      // themselves or through a parent, are not on screen and may lie under the notice.
      if (!area || !area->gameObject().activeInHierarchy()) continue;
      ScreenBox button;
      const engine::Affine2 toWorld = area->gameObject().localToWorld();
      // Two opposite corners bound an area that is not tilted on screen, and add sorts them, so a
      // flipped vertical axis does no harm. A 4 by 2 area without offset gives -2, -1 and 2, 1
      // before the transform.
      for (engine::Vec2 corner : {engine::Vec2{-0.5f, -0.5f}, engine::Vec2{0.5f, 0.5f}})
        button.add(camera.worldToScreen(toWorld.apply(area->offset + engine::Vec2{corner.x * area->size.x, corner.y * area->size.y})));
      EXPECT_TRUE(notice.apartFrom(button)) << "the notice covers " << area->gameObject().name();
    }
  }
}

}  // namespace
