/*
 * Checks what leaves the game: requests to the backend's /stats.php, events to the two services
 * and scores to the leaderboard. A loopback server records the requests, while events and scores
 * are read back from what the test's folder holds. The tests set the backend address and the
 * sign-in fault before the start that is to use them.
 */
#include "services/analytics/AnalyticsManager.h"

#include <gmock/gmock.h>

#include "data/Config.h"
#include "data/Shortcuts.h"
#include "platform/engine/Time.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace scrapline {
namespace {

using testing::HasSubstr;

class AnalyticsManagerTest : public GameTest {};

TEST_F(AnalyticsManagerTest, TheBackendHearsOfEachMinuteDefeatPauseAndQuit) {
    LoopbackServer server;
    server.Reply("/settings.php", ConfigText());
    launch.backendUrl = server.Url();
    SaveData save = TutorialDone();
    save.timeTotal = 100.9F;
    save.level = 3;
    Start(save);

    std::vector<std::string> expected;
    // Each expected request is noted beside the step that causes it; only the duration and the
    // type differ.
    const auto expect = [&](int duration, const std::string& type) {
        expected.push_back("GET /stats.php?app=and.q8&user_id=" + save.userId + "&ver=" + Config::GetAppVer() +
                           "&duration=" + std::to_string(duration) + "&level=3&type=" + type);
    };
    Away(30.0);
    expect(100, "quit");
    Wait(60.5);
    // The 30 seconds away do not count as play: with them the duration would be 189.
    expect(159, "invoke");
    // Next to no health and no damage bring the defeat on quickly.
    Saved().health = 0.001;
    Saved().weaponDamage = 0.001;
    ASSERT_TRUE(WaitUntil([] { return IsVisible("DefeatDialog"); }));
    const int secondsPlayed = static_cast<int>(Saved().timeTotal);
    expect(secondsPlayed, "failed");
    Quit();
    expect(secondsPlayed, "quit");

    std::vector<std::string> heard;
    for (const LoopbackServer::Request& request : server.Requests("/stats.php")) {
        heard.push_back(request.method + " " + request.target);
    }
    // Requests may arrive in any order, but there must be exactly these four.
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(expected));
}

TEST_F(AnalyticsManagerTest, TheGameSavesEveryMinuteWithTheBackendDown) {
    LoopbackServer silent;
    silent.NeverAnswer("/settings.php");
    silent.NeverAnswer("/stats.php");
    requestPatience = std::chrono::milliseconds(20);
    for (const std::string& backend : {LoopbackServer::DeadUrl(), silent.Url()}) {
        launch.backendUrl = backend;
        Start(TutorialDone());
        Saved().gemsAmount = 4.0;
        // A backend that does not answer holds the start up for the settings' time-out.
        Wait(59.5 - Time::Real());
        // Half a second before the minute the gems are still in memory only.
        EXPECT_EQ(SavedOnDisk().gemsAmount, 0.0) << backend;
        Wait(1.0);
        // A kill leaves no save at the end, so the gems on disk come from the minute's save.
        Kill();
        EXPECT_EQ(SavedOnDisk().gemsAmount, 4.0) << backend;
    }
    // The one round with a listening server sends one request, at the minute.
    EXPECT_EQ(silent.Requests("/stats.php").size(), 1U);
}

TEST_F(AnalyticsManagerTest, EventsGoToBothServicesButTheLoginToOne) {
    Start(TutorialDone());
    AnalyticsManager::Instance->LogEvent("spend_gems", "amount", 3.0);
    AnalyticsManager::Instance->LogEvent("upgrade_item", "type", "Luck");
    EXPECT_THAT(ReportedEvents("analytics"), testing::IsSupersetOf({"login", "spend_gems", "upgrade_item"}));
    EXPECT_THAT(ReportedEvents("attribution"), testing::IsSupersetOf({"spend_gems", "upgrade_item"}));
    EXPECT_THAT(ReportedEvents("attribution"), testing::Not(testing::Contains("login")));
    // One form keeps the parameters as an object, the other as a flat list, and both name the
    // user.
    EXPECT_THAT(folder.Read("services.jsonl"),
                testing::AllOf(HasSubstr(R"("user":")" + Saved().userId + R"(","parameters":{"type":"Luck"})"),
                               HasSubstr(R"("user":")" + Saved().userId + R"(","arguments":["amount",3.0])")));
}

TEST_F(AnalyticsManagerTest, AScoreNeedsASignInAndAKnownBoard) {
    Configure("/game_data/leaderboard", R"([{"id": "prestige_points", "and": "board-7"}])");
    outside.signInFails = true;
    Start(TutorialDone());
    AnalyticsManager::Instance->SendLeaderboard("prestige_points", 11);
    outside.signInFails = false;
    Restart();
    AnalyticsManager::Instance->SendLeaderboard("kills", 12);
    // The score 11 had no sign-in and kills has no board, so neither has made the file.
    EXPECT_FALSE(folder.Has("leaderboard.json"));

    AnalyticsManager::Instance->SendLeaderboard("prestige_points", 13);
    EXPECT_THAT(folder.Read("leaderboard.json"), testing::ContainsRegex("\"board-7\": ?13"));
}

}  // namespace
}  // namespace scrapline
