// The main menu's start-up (the terms menu, the advertising SDK, the launch defaults within
// the run's first 20 seconds) and the privacy and agree buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "build_settings.h"
#include "engine/services/local_ads_sdk.h"
#include "game/ads/ad_controller.h"
#include "game/modes/settings_keys.h"
#include "game/modes/run_state.h"
#include "support/main_menu_fixture.h"

namespace {

using testing_support::MainMenuScene;

bool sdkInitialized(engine::Engine& engine) {
  // The cast is unchecked: it needs an engine whose advertising service is a LocalAdsSdk.
  return static_cast<engine::LocalAdsSdk&>(engine.ads()).initialized();
}

long initializeCalls(engine::Engine& engine) {
  std::vector<std::string> calls = game::AdController::TakeCalls(engine);
  // Counts the entries whose whole text is this name, so other calls to the SDK do not disturb the
  // figure.
  return std::count(calls.begin(), calls.end(), "InitializeAppId");
}

// What a player left behind: sound on, Hard, a Match3 8 x 8 game.
void setPlayersChoices(engine::Engine& engine) {
  // Sound, Classic and Hard are each the opposite of what the launch defaults leave, so a test can
  // tell whether the defaults have acted.
  game::RunState& run = game::runState(engine);
  run.isSound = true;
  run.Global_Classic_Bool = false;
  run.Global_Hard_Bool = true;
  run.Global_Block_8_8_Game_Bool = true;
  run.Global_Match3_Bool = true;
}

TEST(StartUp, TheDefaultsAndTheSdkStartActOnlyWithinTheFirstTwentySeconds) {
  struct Case {
    double startRealtime;
    int agreeCount;
    bool sdkStarts;
    bool defaults;  // sound off and Classic
  };
  // The limit itself is outside the window: 19.5 s still acts, 20.0 s does not. With an AgreeCount
  // of 0 the defaults act early on all the same, but the SDK waits for the agreement.
  const Case cases[] = {
      {0.5, 1, true, true},    {19.5, 7, true, true},   {20.0, 1, false, false},
      {45.0, 1, false, false}, {0.5, 0, false, true},   {30.0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.startRealtime << " s, AgreeCount " << c.agreeCount);
    MainMenuScene menu;
    // Set before the load, because it is the menu's start-up that must overwrite them or leave
    // them alone.
    setPlayersChoices(*menu.engine);
    menu.load(c.agreeCount, c.startRealtime);
    EXPECT_EQ(sdkInitialized(*menu.engine), c.sdkStarts);
    EXPECT_EQ(initializeCalls(*menu.engine), c.sdkStarts ? 1 : 0);
    EXPECT_EQ(game::runState(*menu.engine).isSound, !c.defaults);
    EXPECT_EQ(game::runState(*menu.engine).Global_Classic_Bool, c.defaults);
    // Hard goes with the defaults, unlike the game type and Match3 below: at 45 s Hard is still on
    // while those two are cleared.
    EXPECT_EQ(game::runState(*menu.engine).Global_Hard_Bool, !c.defaults);
    // The game choice is cleared on every start.
    EXPECT_FALSE(game::runState(*menu.engine).Global_Block_8_8_Game_Bool);
    EXPECT_FALSE(game::runState(*menu.engine).Global_Match3_Bool);
    EXPECT_EQ(menu.shown("Start_Game_Terms_Menu"), c.agreeCount == 0);
    // The sound button shows what the start-up left.
    EXPECT_EQ(menu.shown("b_sound_gr/b_soundOn"), game::runState(*menu.engine).isSound);
    EXPECT_NE(menu.shown("b_sound_gr/b_soundOff"), game::runState(*menu.engine).isSound);
  }
}

TEST(StartUp, AReturnWithinTheFirstTwentySecondsRepeatsTheDefaults) {
  MainMenuScene menu;
  menu.load(1, 0.5);
  // The first start has already applied the defaults, so the choices are put back for the second
  // start to clear.
  setPlayersChoices(*menu.engine);
  menu.engine->loadSceneNow("MainMenu");
  menu.frames();
  EXPECT_FALSE(game::runState(*menu.engine).isSound);
  EXPECT_TRUE(game::runState(*menu.engine).Global_Classic_Bool);
  EXPECT_FALSE(game::runState(*menu.engine).Global_Hard_Bool);
  // One call for each start: the second start asks again although the SDK is already running.
  EXPECT_EQ(initializeCalls(*menu.engine), 2);
}

// Records, in each frame's update, whether the SDK has started.
struct SdkProbe : engine::Component {
  std::vector<bool> seen;
  void update() override { seen.push_back(sdkInitialized(engine())); }
};

TEST(Terms, AgreeingCountsAndDatesTheAgreementHidesTheMenuAndStartsTheSdkAtTheEndOfThatFrame) {
  for (int earlier : {0, 4}) {
    SCOPED_TRACE(::testing::Message() << "AgreeCount " << earlier);
    MainMenuScene menu;
    // Past the first 20 s an earlier agreement does not start the SDK by itself; its terms menu
    // is shown by hand.
    menu.load(earlier, earlier == 0 ? 0.5 : 30.0);
    if (earlier != 0) menu.object("Start_Game_Terms_Menu").setActive(true);
    // The probe's update runs within the frame, while the checks after frames() see the state once
    // the frame has ended. The two together place the SDK's start inside the click's frame, after
    // the probe's update.
    auto& probe = menu.engine->world().createObject("probe").addComponent<SdkProbe>();
    menu.frames(3);
    EXPECT_FALSE(sdkInitialized(*menu.engine)) << "started before the agreement";
    menu.pointerAt("b_agree_gr");
    menu.press();
    menu.frames();
    menu.release();
    // Forgets the frames before the click, so that the comparison below covers exactly one frame.
    probe.seen.clear();
    menu.frames();  // the click
    EXPECT_EQ(probe.seen, std::vector<bool>{false});
    EXPECT_TRUE(sdkInitialized(*menu.engine));
    EXPECT_EQ(initializeCalls(*menu.engine), 1);
    // The agreement adds to the stored count rather than setting it to 1: 0 becomes 1, and 4
    // becomes 5.
    EXPECT_EQ(menu.engine->settings().getInt(game::keys::kAgreeCount), earlier + 1);
    EXPECT_FALSE(menu.engine->settings().getString(game::keys::kAgreeDate).empty());
    EXPECT_FALSE(menu.shown("Start_Game_Terms_Menu"));
  }
}

// Writes all entries as one text, "key=value;" for each, whatever kind of value they hold.
// Comparing two such texts shows an entry added, removed or changed.
std::string storedSettings(const engine::SettingsStore& settings) {
  std::ostringstream out;
  for (const auto& entry : settings.entries()) {
    out << entry.key << "=";
    std::visit([&out](const auto& value) { out << value; }, entry.value);
    out << ";";
  }
  return out.str();
}

TEST(Terms, ThePrivacyButtonsOpenTheirPageAgreedOrNotAndStoreNothing) {
  struct Case {
    const char* button;
    int agreeCount;  // the terms menu's buttons show only before the agreement
    const char* link;
  };
  // The first two buttons belong to the terms menu and need a count of 0; the third is the main
  // menu's own, which can be reached only once the terms menu is gone.
  const Case cases[] = {
      {"b_privacy_app_gr", 0, build_settings::kPolicyAppUrl},
      {"b_privacy_google_gr", 0, build_settings::kPolicyAdsUrl},
      {"b_privacy_gr", 2, build_settings::kPolicyAppUrl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MainMenuScene menu;
    menu.load(c.agreeCount);
    std::string before = storedSettings(menu.engine->settings());
    menu.click(c.button);
    // Comparing the whole list also proves that one click opens one page and no more.
    EXPECT_EQ(menu.engine->system().takeLinks(), std::vector<std::string>{c.link});
    EXPECT_EQ(storedSettings(menu.engine->settings()), before);
    // Reading a policy is no agreement: with a count of 0 the terms menu has to stay.
    EXPECT_EQ(menu.shown("Start_Game_Terms_Menu"), c.agreeCount == 0);
  }
}

TEST(Terms, WhileShownTheTermsMenuTakesThePressesMeantForTheMainMenu) {
  MainMenuScene menu;
  menu.load(0);
  // Each of these buttons would leave its own trace if the press got through: a scene load, an
  // opened link, or the sound switched on. The checks below look for each of them.
  for (const char* button : {"b_play_block_8_8_gr", "b_privacy_gr", "b_sound_gr"}) menu.click(button);
  EXPECT_FALSE(menu.engine->sceneLoadPending());
  EXPECT_EQ(menu.engine->sceneName(), "MainMenu");
  EXPECT_TRUE(menu.engine->system().takeLinks().empty());
  EXPECT_FALSE(game::runState(*menu.engine).isSound);
}

}  // namespace
