/*
 * Drives the ad, store and leaderboard screens of the local platform services through taps and
 * waits. Service callbacks add to one list, marked when they arrive while the engine is paused, so
 * a single comparison checks both order and timing. Each test starts from a fresh launch, and a
 * product or ad must be loaded before its screen can be opened.
 */
#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/GamesService.h"
#include "platform/services/StoreService.h"
#include "platform/widgets/Label.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

// The local services with their real screens, over an empty scene.
class OverlayScreensTest : public GameTest {
protected:
    void SetUp() override { LaunchEmpty(); }

    // Restarts the app, which lets the language test change the device between launches.
    void LaunchEmpty() {
        Kill();
        Launch({.launch = launch, .start = [](Engine&) {}});
    }

    // Accepts whatever arguments a callback carries, and looks at the pause when the callback
    // runs, not when it is made.
    auto Note(const std::string& name) {
        return
            [this, name](const auto&...) { heard.push_back(Engine::Current().IsPaused() ? "paused " + name : name); };
    }

    void OpenAd() {
        Platform().ads.LoadRewardedAd("unit");
        Step();
        Platform().ads.ShowRewardedAd("unit");
        Step();
    }

    void OpenStoreSheet() {
        Platform().store.FetchProducts({{"gems_1"}});
        Step();
        Platform().store.Purchase(Platform().store.GetProduct("gems_1").value());
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(OverlayScreensTest, AnAdPausesTheAppForFiveSecondsAndRewardsAfterTheResume) {
    const ServiceSubscription subscription = Platform().ads.Subscribe(
        {.displayed = Note("displayed"), .hidden = Note("hidden"), .rewardReceived = Note("reward")});
    OpenAd();
    const double gameTime = Time::Game();
    // The video runs for 2.5 + 2.3 = 4.8 seconds here; the minute away does not count. The 0.2
    // seconds left show as "1", and 0.3 more end the ad.
    Wait(2.5);
    Away(60.0);
    Wait(2.3);
    EXPECT_EQ(TextOf("SystemAd/video/seconds"), "1");
    EXPECT_EQ(Time::Game(), gameTime);
    Wait(0.3);
    EXPECT_THAT(heard, ElementsAre("paused displayed", "reward", "hidden"));

    heard.clear();
    OpenAd();
    Tap("SystemAd/close");
    // Longer than a whole ad, so a reward still to come after an early close would be heard.
    Wait(6.0);
    EXPECT_THAT(heard, ElementsAre("paused displayed", "hidden"));
}

TEST_F(OverlayScreensTest, TheStoreSheetBuysOrCancels) {
    const ServiceSubscription subscription =
        Platform().store.Subscribe({.purchasePending = Note("pending"), .purchaseFailed = Note("failed")});
    OpenStoreSheet();
    EXPECT_EQ(TextOf("price"), Platform().store.GetProduct("gems_1")->localizedPriceString);
    Tap("cancel");
    // Cancelling ended the first purchase, so buying needs a new sheet.
    OpenStoreSheet();
    Tap("buy");
    EXPECT_THAT(heard, ElementsAre("failed", "pending"));
    EXPECT_FALSE(IsVisible("SystemStore"));
}

TEST_F(OverlayScreensTest, EveryTextFitsInEveryLanguage) {
    for (const char* language : {"en", "de", "es", "fr", "it", "pt", "ru", "ja"}) {
        device.language = language;
        LaunchEmpty();
        OpenStoreSheet();
        Platform().games.ShowLeaderboard();
        OpenAd();
        for (const auto& [name, text] : Look().labels) {
            const Label& label = *ObjectNamed(name).Find<Label>();
            EXPECT_TRUE(label.Fits() && !label.HasMissingGlyphs()) << text;
        }
    }
}

}  // namespace
}  // namespace scrapline
