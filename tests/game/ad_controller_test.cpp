// The advertising controller: the block banner, the full-screen advert after a game and the
// way on to the game over scene, against the engine's local stand-in for the SDK.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "engine/assets/asset_error.h"
#include "engine/services/local_ads_sdk.h"
#include "game/ads/ad_controller.h"
#include "game/automation/game_state.h"
#include "game/modes/run_state.h"
#include "support/mode_flags.h"
#include "support/test_engine.h"

namespace {

using game::AdController;
using Mode = engine::LocalAdsSdk::Mode;
using testing_support::stepFrames;

// The members are built in this order: sdk is taken from engine, so engine has to stay above it.
// The cast relies on makeEngine giving the engine a LocalAdsSdk. The world owns the controller, so
// ads is a borrowed pointer that dangles once the world is cleared.
struct AdControllerTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
  engine::LocalAdsSdk& sdk = static_cast<engine::LocalAdsSdk&>(engine->ads());
  AdController* ads = nullptr;

  void SetUp() override {
    ads = &engine->world().createObject("ads").addComponent<AdController>();
  }

  // One frame that is expected to end by loading "GameOver". Only the request matters here: a
  // scene file that is missing or unfinished fails the load but still names the scene.
  void frameLoadingGameOver() {
    try {
      engine->frame(testing_support::kFrame);
    } catch (const engine::AssetError&) {
    }
    EXPECT_EQ(engine->sceneName(), "GameOver");
  }
};

// --- the banner -----------------------------------------------------------------------------

TEST_F(AdControllerTest, ASecondBannerRequestDoesNothingWhileOneIsThere) {
  sdk.setMode(Mode::Fill);
  ads->LoadBannerV_Block();
  // The handle is kept because a second request that replaced the banner would leave bannerVBool
  // true as well; only an unchanged handle and a single request show that nothing happened.
  const engine::AdHandle first = ads->bannerV;
  ads->LoadBannerV_Block();
  EXPECT_EQ(ads->bannerV, first);
  EXPECT_TRUE(ads->bannerVBool);
  auto requests = sdk.takeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].adUnit, build_settings::kAdBannerBlock);

  // A load is answered by a later frame, so one frame has to run before the banner can be visible.
  stepFrames(*engine, 1);
  const auto* shown = sdk.visibleBanner();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->position, engine::BannerPosition::Bottom);
}

// Walks the banner through its states: none, shown, hidden, shown again, destroyed. A handle of 0
// means that there is no banner, and showing or hiding in that state must neither create one nor
// be remembered for the next.
TEST_F(AdControllerTest, ShowAndHideActOnlyOnARequestedBanner) {
  sdk.setMode(Mode::Fill);
  ads->HideBannerV();  // nothing to hide yet: the banner below must still appear
  ads->ShowBannerV();
  EXPECT_EQ(ads->bannerV, 0u);
  ads->LoadBannerV_Block();
  stepFrames(*engine, 1);
  ASSERT_NE(sdk.visibleBanner(), nullptr);

  ads->HideBannerV();
  EXPECT_EQ(sdk.visibleBanner(), nullptr);
  ads->ShowBannerV();
  EXPECT_NE(sdk.visibleBanner(), nullptr);

  ads->DestroyBannerV_Block();
  EXPECT_EQ(ads->bannerV, 0u);
  EXPECT_FALSE(ads->bannerVBool);
  ads->ShowBannerV();
  ads->HideBannerV();
  EXPECT_EQ(sdk.visibleBanner(), nullptr);
  EXPECT_EQ(ads->bannerV, 0u);
}

// After a failed load the handle and the flag stay set, so a further load call is ignored and does
// not try again. Only destroying the banner frees the slot for a new request.
TEST_F(AdControllerTest, AFailedBannerStillCountsAsThereUntilDestroyed) {
  struct Case {
    Mode mode;
    std::string message;
  };
  const Case cases[] = {{Mode::Fail, engine::LocalAdsSdk::kNoFillMessage},
                        {Mode::Offline, engine::LocalAdsSdk::kOfflineMessage}};
  for (const Case& c : cases) {
    sdk.setMode(c.mode);
    ads->LoadBannerV_Block();
    stepFrames(*engine, 1);
    EXPECT_TRUE(ads->bannerVBool) << c.message;
    EXPECT_NE(ads->bannerV, 0u) << c.message;
    // Taking the log lines also empties the log, so the second case is compared with its own
    // message alone.
    EXPECT_EQ(engine->takeLogLines(), std::vector<std::string>{"Banner failed to load: " + c.message});

    ads->LoadBannerV_Block();  // still one banner
    // Covers both load calls of this case: the one that failed and the one that was ignored.
    EXPECT_EQ(sdk.takeRequests().size(), 1u) << c.message;
    // The next case needs this too: with the failed banner still in the slot, its load would send
    // no request.
    ads->DestroyBannerV_Block();
    EXPECT_FALSE(ads->bannerVBool) << c.message;
    EXPECT_EQ(ads->bannerV, 0u) << c.message;
  }
}

// Both games' load calls fill the same bannerV, so the first caller decides the advert unit and
// the position. The single request carries the brick unit, which shows that the block call was
// dropped and not queued.
TEST_F(AdControllerTest, TheBrickBannerSitsAtTheTopAndSharesTheOneBannerSlot) {
  sdk.setMode(Mode::Fill);
  ads->LoadBannerV_Brick();
  ads->LoadBannerV_Block();  // one banner at a time, whichever game asked first
  auto requests = sdk.takeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].adUnit, build_settings::kAdBannerBrick);
  stepFrames(*engine, 1);
  ASSERT_NE(sdk.visibleBanner(), nullptr);
  EXPECT_EQ(sdk.visibleBanner()->position, engine::BannerPosition::Top);

  ads->DestroyBannerV_Brick();
  EXPECT_FALSE(ads->bannerVBool);
  EXPECT_EQ(sdk.visibleBanner(), nullptr);
}

// --- the full-screen advert -----------------------------------------------------------------

TEST_F(AdControllerTest, TheFullScreenUnitFitsTheGameJustFinished) {
  // Each case sets the flags of one finished game and names the unit they must select. The three
  // block sizes share a unit, and the Match3 flag switches both brick and block games to a unit of
  // their own.
  struct Case {
    const char* game;
    void (*setFlags)(game::RunState&);
    const char* unit;
  };
  const Case cases[] = {
      {"brick", [](game::RunState& run) { run.Global_BrickInv_Game_Bool = true; }, build_settings::kAdGameOverBrick},
      {"brick Match3",
       [](game::RunState& run) { run.Global_BrickInv_Game_Bool = run.Global_Match3_Bool = true; },
       build_settings::kAdGameOverBrickMatch3},
      {"8 x 8", [](game::RunState& run) { run.Global_Block_8_8_Game_Bool = true; }, build_settings::kAdGameOverBlock},
      {"8 x 8 Match3",
       [](game::RunState& run) { run.Global_Block_8_8_Game_Bool = run.Global_Match3_Bool = true; },
       build_settings::kAdGameOverBlockMatch3},
      {"10 x 10", [](game::RunState& run) { run.Global_Block_10_10_Game_Bool = true; }, build_settings::kAdGameOverBlock},
      {"10 x 10 Match3",
       [](game::RunState& run) { run.Global_Block_10_10_Game_Bool = run.Global_Match3_Bool = true; },
       build_settings::kAdGameOverBlockMatch3},
      {"12 x 12", [](game::RunState& run) { run.Global_Block_12_12_Game_Bool = true; }, build_settings::kAdGameOverBlock},
      {"12 x 12 Match3",
       [](game::RunState& run) { run.Global_Block_12_12_Game_Bool = run.Global_Match3_Bool = true; },
       build_settings::kAdGameOverBlockMatch3},
  };
  game::RunState& run = game::runState(*engine);
  for (const Case& c : cases) {
    // Clears the flags of the case before; a brick flag left set would still be there when the
    // block cases choose their unit.
    testing_support::setModeFlags(*engine, {});
    c.setFlags(run);
    ads->LoadBannerGameOver();
    EXPECT_EQ(ads->bannerGameOver, c.unit) << c.game;
    // With no game type set (the variant alone does not count) the last choice stands.
    const bool match3 = run.Global_Match3_Bool;
    testing_support::setModeFlags(*engine, {});
    // The variant is turned round to show that it has no say by itself. After "8 x 8 Match3" it
    // becomes false, and after "brick" it becomes true, yet the unit must stay the one chosen
    // above.
    run.Global_Match3_Bool = !match3;
    ads->LoadBannerGameOver();
    EXPECT_EQ(ads->bannerGameOver, c.unit) << c.game;
    // Two requests, because unlike a banner a full-screen advert is asked for again on each call,
    // even while the earlier one is still loading.
    auto requests = sdk.takeRequests();
    ASSERT_EQ(requests.size(), 2u) << c.game;
    EXPECT_EQ(requests[0].adUnit, c.unit) << c.game;
    EXPECT_EQ(requests[1].adUnit, c.unit) << c.game;
  }
}

TEST_F(AdControllerTest, EveryRequestAsksForNonPersonalisedAdvertsOnly) {
  game::runState(*engine).Global_Block_10_10_Game_Bool = true;
  ads->LoadBannerV_Block();
  // Frees the shared banner slot. Without this the brick call would be ignored and only two of the
  // three requests would be made.
  ads->DestroyBannerV_Block();
  ads->LoadBannerV_Brick();
  ads->LoadBannerGameOver();
  auto requests = sdk.takeRequests();
  ASSERT_EQ(requests.size(), 3u);
  const std::map<std::string, std::string> npa{{"npa", "1"}};
  // The whole map is compared, so a request with a further entry fails as well as one without this
  // entry.
  for (const auto& request : requests) EXPECT_EQ(request.extras, npa) << request.adUnit;
}

// When no advert is ready, ShowBannerGameOver must ask for the scene within the call itself,
// without waiting for a load to finish. The three cases are the ways of having none: never
// requested, not answered yet, and refused.
TEST_F(AdControllerTest, WithoutALoadedAdvertTheGameOverSceneIsAskedForAtOnce) {
  struct Case {
    const char* situation;
    void (*prepare)(engine::Engine&, AdController&);
  };
  const Case cases[] = {
      {"nothing requested", [](engine::Engine&, AdController&) {}},
      {"still loading", [](engine::Engine&, AdController& a) { a.LoadBannerGameOver(); }},
      {"failed to load",
       [](engine::Engine& e, AdController& a) {
         // No mode is set for this engine, so the case depends on the starting mode of the local
         // SDK not filling the request.
         a.LoadBannerGameOver();
         stepFrames(e, 1);
       }},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine, since the scene load asked for by one case would still be
    // pending in the next.
    auto fresh = testing_support::makeEngine();
    auto& controller = fresh->world().createObject("ads").addComponent<AdController>();
    c.prepare(*fresh, controller);
    // The preparation must not ask for the scene, or the check after ShowBannerGameOver would
    // prove nothing.
    EXPECT_FALSE(fresh->sceneLoadPending()) << c.situation;
    controller.ShowBannerGameOver();
    EXPECT_TRUE(fresh->sceneLoadPending()) << c.situation;
    EXPECT_EQ(static_cast<engine::LocalAdsSdk&>(fresh->ads()).showingInterstitial(), nullptr)
        << c.situation;
  }
  // The loop stops at the pending request; here the fixture's engine runs the frame that carries
  // it out, which shows which scene was asked for.
  ads->ShowBannerGameOver();
  frameLoadingGameOver();
}

// With a loaded advert the scene waits for the player. Closing takes effect in two steps: the next
// frame delivers the event and drops the advert, and the frame after that asks for the scene and
// loads it.
TEST_F(AdControllerTest, AClosedAdvertLeadsToTheGameOverSceneOneFrameLater) {
  sdk.setMode(Mode::Fill);
  game::runState(*engine).Global_Block_8_8_Game_Bool = true;
  ads->LoadBannerGameOver();
  stepFrames(*engine, 1);
  const engine::AdHandle advert = ads->interstitial;
  ASSERT_TRUE(sdk.isLoaded(advert));

  ads->ShowBannerGameOver();
  EXPECT_NE(sdk.showingInterstitial(), nullptr);
  stepFrames(*engine, 30);  // the player looks at it for a while
  // While the advert is up no scene may be pending, however many frames pass, or the scene would
  // change underneath it.
  EXPECT_FALSE(engine->sceneLoadPending());

  ASSERT_TRUE(sdk.closeShowing());
  EXPECT_EQ(ads->interstitial, advert);  // "closed" arrives with the next frame
  stepFrames(*engine, 1);
  EXPECT_EQ(ads->interstitial, 0u);
  EXPECT_FALSE(sdk.isLoaded(advert));
  // The frame that delivered the close must not ask for the scene yet; the request belongs to the
  // following frame.
  EXPECT_FALSE(engine->sceneLoadPending());
  EXPECT_EQ(engine->sceneName(), "");
  frameLoadingGameOver();
}

TEST_F(AdControllerTest, AFailedAdvertIsDroppedAndLogged) {
  sdk.setMode(Mode::Fail);
  game::runState(*engine).Global_BrickInv_Game_Bool = true;
  ads->LoadBannerGameOver();
  const engine::AdHandle advert = ads->interstitial;
  ASSERT_NE(advert, 0u);
  stepFrames(*engine, 1);
  // Unlike a failed banner, which keeps its handle until it is destroyed, a failed full-screen
  // advert is let go at once, so a later ShowBannerGameOver goes straight to the scene.
  EXPECT_EQ(ads->interstitial, 0u);
  EXPECT_EQ(engine->takeLogLines(), std::vector<std::string>{"Interstitial failed to load: no fill"});
  EXPECT_FALSE(engine->sceneLoadPending());  // the game's own wait still decides when to leave
}

// Both requests are made before any frame runs, so the first is unanswered when the second
// replaces it. If its failure still reached the controller, it would clear the handle or leave a
// log line, as in the test above.
TEST_F(AdControllerTest, AReplacedAdvertNoLongerSpeaksForTheController) {
  sdk.setMode(Mode::Fail);
  game::runState(*engine).Global_Block_12_12_Game_Bool = true;
  ads->LoadBannerGameOver();  // this one will fail...
  sdk.setMode(Mode::Fill);
  ads->LoadBannerGameOver();  // ...after this one has replaced it
  const engine::AdHandle current = ads->interstitial;
  stepFrames(*engine, 1);
  EXPECT_EQ(ads->interstitial, current);
  EXPECT_TRUE(sdk.isLoaded(current));
  EXPECT_TRUE(engine->takeLogLines().empty());
}

// The controller is destroyed while two events are on their way to it, a banner failure and a
// close. Neither may reach the destroyed object, write to the log or start a scene load.
TEST_F(AdControllerTest, EventsAfterTheSceneHasGoneTouchNothing) {
  sdk.setMode(Mode::Fill);
  game::runState(*engine).Global_BrickInv_Game_Bool = true;
  ads->LoadBannerGameOver();
  stepFrames(*engine, 1);
  ads->ShowBannerGameOver();
  sdk.setMode(Mode::Fail);
  ads->LoadBannerV_Block();     // its failure is still on its way...
  ASSERT_TRUE(sdk.closeShowing());  // ...and so is the close
  engine->world().clear();      // the scene ends first
  // Clearing the world destroyed the controller, so the fixture's pointer must not be used again.
  ads = nullptr;
  // One frame delivers the events, and the second is the one in which a close would have asked for
  // the scene.
  stepFrames(*engine, 2);
  EXPECT_TRUE(engine->takeLogLines().empty());
  EXPECT_FALSE(engine->sceneLoadPending());
  EXPECT_EQ(engine->sceneName(), "");
}

// --- the record for the automation dump ------------------------------------------------------

TEST_F(AdControllerTest, EveryOperationIsRecordedByNameEvenWhenItDoesNothing) {
  // Many of these calls change nothing: the first show, hide and destroy find no banner, the brick
  // load finds the slot taken, and the second full-screen destroy finds no advert. Each must still
  // be listed, in call order and with repeats.
  ads->InitializeAppId();
  EXPECT_TRUE(sdk.initialized());
  ads->ShowBannerV();
  ads->HideBannerV();
  ads->DestroyBannerV_Block();
  ads->LoadBannerV_Block();
  ads->LoadBannerV_Brick();
  ads->DestroyBannerV_Brick();
  ads->LoadBannerGameOver();
  ads->DestroyBannerGameOver();
  ads->DestroyBannerGameOver();
  ads->ShowBannerGameOver();
  const std::vector<std::string> expected{
      "InitializeAppId",      "ShowBannerV",           "HideBannerV",          "DestroyBannerV_Block",
      "LoadBannerV_Block",    "LoadBannerV_Brick",     "DestroyBannerV_Brick", "LoadBannerGameOver",
      "DestroyBannerGameOver", "DestroyBannerGameOver", "ShowBannerGameOver"};
  EXPECT_EQ(AdController::TakeCalls(*engine), expected);
  // Taking the calls empties the record, so each reader gets just the calls made since the last
  // take.
  EXPECT_TRUE(AdController::TakeCalls(*engine).empty());

  ads->HideBannerV();
  ads->ShowBannerV();
  // The automation dump takes from the same record, and gives an empty array, not null, when there
  // were no calls.
  EXPECT_EQ(game::automation::takeAdControllerCalls(*engine).toJson(), nlohmann::json({"HideBannerV", "ShowBannerV"}));
  EXPECT_EQ(game::automation::takeAdControllerCalls(*engine).toJson(), nlohmann::json::array());
}

}  // namespace
