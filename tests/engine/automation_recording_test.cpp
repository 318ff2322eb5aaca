// What the engine keeps for the automation protocol: everything while it records (headless and
// tests), nothing in the window, where nobody ever takes it; a vibration reaches the device either way.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/services/local_ads_sdk.h"
#include "platform/headless/simulated_calendar.h"

namespace {

using namespace engine;

TEST(AutomationRecording, KeptOnlyWhileRecording) {
  for (bool records : {true, false}) {
    SCOPED_TRACE(records ? "recording" : "the window");
    EngineConfig config{TILVORA_ASSET_DIR, {1080, 1920}, 1, false};
    config.calendar = platform::simulatedCalendar;
    config.recordsForAutomation = records;
    auto ads = std::make_unique<LocalAdsSdk>(LocalAdsSdk::Mode::Fill);
    // Taken before the move below: moving the unique_ptr hands over ownership but leaves the
    // object where it is, so the test can still reach the engine's ads service.
    LocalAdsSdk& sdk = *ads;
    SystemServices services = SystemServices::headless();
    int vibrated = 0;
    // The lambda holds a reference to vibrated, which is declared before the engine and so
    // outlives it.
    services.setVibrator([&](int) { ++vibrated; });
    Engine engine(config, SettingsStore::openInMemory(), std::move(ads), std::move(services), {});
    auto clip = std::make_shared<const AudioClip>();
    for (int i = 0; i < 1000; ++i) {
      engine.playSound(clip, 1);
      engine.log("Banner failed to load: no fill");
      engine.system().openLink("https://example.org");
      engine.system().share({"subject", "text", "chooser"});
      engine.system().vibrate(15);
      sdk.loadBanner(sdk.createBanner("unit", BannerPosition::Bottom), AdRequest{{{"npa", "1"}}});
    }
    const size_t kept = records ? 1000 : 0;
    EXPECT_EQ(engine.takePlayedSounds().size(), kept);
    EXPECT_EQ(engine.takeLogLines().size(), kept);
    EXPECT_EQ(engine.system().takeLinks().size(), kept);
    EXPECT_EQ(engine.system().takeShares().size(), kept);
    // One pass of the loop leaves eight intent calls in all, so 1000 passes give 8000 while
    // recording and 0 otherwise.
    EXPECT_EQ(engine.system().takeIntentCalls().size(), kept * 8);
    EXPECT_EQ(sdk.takeRequests().size(), kept);
    EXPECT_EQ(engine.system().takeVibrations().size(), kept);
    // Compared with 1000 and not with kept: the callback runs in both modes, even where
    // takeVibrations() has nothing to return.
    EXPECT_EQ(vibrated, 1000);
  }
}

}  // namespace
