/*
 * Lets a running game show ads and checks what surrounds them: the muted music, the report to the
 * backend, the events, and the search for an ad when there is none. ShowAd opens the ad and
 * WatchAd sits it through, so expectations about the showing stand between the two calls.
 */
#include <cmath>

#include "data/Config.h"
#include "data/Shortcuts.h"
#include "platform/engine/Time.h"
#include "services/ads/AdsManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace scrapline {
namespace {

using AdsManagerTest = GameTest;

TEST_F(AdsManagerTest, AWatchedAdIsReportedAndDoesNotCountAsLeavingTheGame) {
    LoopbackServer server;
    server.Reply("/settings.php", ConfigText());
    launch.backendUrl = server.Url();
    outside.adRevenue = 0.0125;
    SaveData save = TutorialDone();
    save.level = 3;
    // With 0.2 seconds of play this is 59.7, which is sent as 59.
    save.timeTotal = 59.5F;
    Start(save);
    Wait(0.2);
    // Events of the start are counted here and left out of the comparison below.
    const std::size_t earlier = ReportedEvents().size();

    AdsManager::Instance->ShowAd(AdType::ContinuePlaying);
    EXPECT_EQ(TimesHeard("Mute_music_bus"), 1);
    WatchAd();

    ASSERT_TRUE(WaitUntil([&] { return !server.Requests("/stats.php").empty(); }));
    EXPECT_EQ(server.Requests("/stats.php").front().target,
              "/stats.php?app=and.q8&user_id=" + save.userId + "&ver=" + Config::GetAppVer() +
                  "&duration=59&level=3&type=watched_ad&currency=USD&revenue=0.0125");
    EXPECT_TRUE(RequestedUrls("type=quit").empty());
    const auto events = ReportedEvents();
    EXPECT_EQ(std::vector(events.begin() + static_cast<long>(earlier), events.end()),
              (std::vector<std::string>{"watch_ad", "watch_ad_continueplaying", "ad_watched", "ad_loaded"}));
}

TEST_F(AdsManagerTest, ARevenueThatIsNotAboveZeroIsOnlyLogged) {
    Start(TutorialDone());
    // NaN compares false with every number, so a check for zero or less would miss it.
    for (const auto& [revenue, text] : {std::pair{0.0, "0"}, {NAN, "NaN"}}) {
        outside.adRevenue = revenue;
        // The ad for the second round has to be loaded first.
        ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->IsAvailable(); }));
        AdsManager::Instance->ShowAd(AdType::Forge);
        WatchAd();
        EXPECT_TRUE(log.Contains(std::string("Ignoring invalid Local ad revenue: ") + text));
    }
    EXPECT_TRUE(RequestedUrls("revenue").empty());
    EXPECT_EQ(folder.Read("services.jsonl").find("revenue"), std::string::npos);
}

TEST_F(AdsManagerTest, WithoutAnAdNothingHappensUntilTheWatchdogFindsOne) {
    outside.noAds = true;
    Start(TutorialDone());
    Wait(1.0);
    const DateTime lastSave = Saved().lastSave;
    AdsManager::Instance->ShowAd(AdType::Forge);
    EXPECT_FALSE(AdsManager::Instance->IsWatching());
    EXPECT_EQ(Saved().lastSave, lastSave);
    EXPECT_EQ(TimesHeard("Mute_music_bus"), 0);

    outside.noAds = false;
    // The next ad is found between 4.5 and 5.5 seconds after ads are back.
    Wait(4.5);
    EXPECT_FALSE(AdsManager::Instance->IsAvailable());
    Wait(1.0);
    EXPECT_TRUE(AdsManager::Instance->IsAvailable());
}

}  // namespace
}  // namespace scrapline
