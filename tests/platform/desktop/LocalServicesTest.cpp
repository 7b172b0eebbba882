/*
 * Tests the services that run on the local machine in place of online ones: store, ads, games,
 * notifications, journal and offline HTTP. Their callbacks wait in a shared queue, so a test makes
 * a request, runs the queue, and then answers any screen by hand. What has to outlast a restart
 * lies in a temporary folder, and creating a service anew over that folder plays the part of the
 * next start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/CallbackQueue.h"

#include "platform/desktop/files/DiskFiles.h"
#include "platform/desktop/http/OfflineHttp.h"
#include "platform/desktop/local/LocalAds.h"
#include "platform/desktop/local/LocalGames.h"
#include "platform/desktop/local/LocalNotifications.h"
#include "platform/desktop/local/LocalStore.h"
#include "platform/desktop/local/ServiceJournal.h"
#include "platform/desktop/local/SystemScreens.h"
#include "platform/services/Device.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the answer instead of calling it, so a test decides when the user responds and how.
struct ScriptedScreens final : SystemScreens {
    void ShowAd(Answer watched) override { answer = std::move(watched); }
    void ShowPurchase(const std::string& title, const std::string& /*price*/, Answer bought) override {
        shownTitle = title;
        answer = std::move(bought);
    }
    void ShowLeaderboard(std::optional<std::int64_t> bestScore) override { shownScore = bestScore; }

    Answer answer;
    std::string shownTitle;
    std::optional<std::int64_t> shownScore;
};

// Its clock stands at the Unix epoch, which makes written times predictable.
struct StillDevice final : Device {
    [[nodiscard]] std::string Language() const override { return "en"; }
    [[nodiscard]] DateTime Now() const override { return {DateTime::UnixEpochTicks}; }
    void SetScreenSleep(bool /*allowed*/) override {}
    void SetCrashCapture(bool /*enabled*/) override {}
    void OpenUrl(const std::string& /*url*/) override {}
};

class LocalServicesTest : public testing::Test {
protected:
    // Opens the store as a fresh start of the app would, and notes what it reports.
    void OpenStore(std::string_view language = "en") {
        // Covers the three forms of a title: none, one for all languages, and one per language.
        folder.Write("store.json", R"({"small": {"price": "0.99", "currency": "USD"},
                                       "big": {"price": "4.90", "currency": "USD", "title": "Big"},
                                       "huge": {"price": "9.90", "currency": "USD",
                                                "title": {"en": "Huge", "de": "Riesig"}}})");
        // Replaces any earlier store, so an order that turns up again must have come from disk.
        store.emplace(queue, files, screens, language);
        subscription = store->Subscribe({
            .purchasePending = [this](const PendingOrder& order) { orders.push_back(order); },
            .purchaseFailed = [this](const std::string& reason, const std::string&) { heard.push_back(reason); },
        });
        // Forgets earlier orders, so that afterwards the list holds just what this start delivers.
        orders.clear();
        // One of the products is not in the file; asking for it must not disturb the others.
        store->FetchProducts({{"small"}, {"unlisted"}, {"big"}, {"huge"}});
        store->FetchPurchases();
        queue.Run();
    }

    // Needs an opened store, since value() throws for an unknown product. The queue has to run
    // first because that brings up the purchase screen. The result of the answer arrives at once,
    // without another run.
    void Buy(const std::string& id, bool confirm) {
        store->Purchase(store->GetProduct(id).value());
        queue.Run();
        screens.answer(confirm);
    }

    // Takes any arguments, so one helper fits callbacks of every signature.
    auto Note(const std::string& name) {
        return [this, name](const auto&...) { heard.push_back(name); };
    }

    // Members are destroyed in reverse order, so the store goes before the queue, files and
    // screens that it was given.
    TemporaryFolder folder;
    DiskFiles files{folder.Path(), folder.Path()};
    CallbackQueue queue;
    ScriptedScreens screens;
    StillDevice device;
    std::optional<LocalStore> store;
    ServiceSubscription subscription;
    std::vector<PendingOrder> orders;
    std::vector<std::string> heard;
};

TEST_F(LocalServicesTest, AnOrderComesBackUntilItIsConfirmed) {
    OpenStore();
    Buy("small", true);
    Buy("big", true);
    Buy("big", false);
    ASSERT_EQ(orders.size(), 2U);
    EXPECT_THAT(heard, ElementsAre("UserCancelled"));
    // Leaves the second order unconfirmed; it alone may return on the next start.
    store->ConfirmPurchase(orders[0]);

    OpenStore();
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders[0].cart.at(0).id, "big");
    // The price text 4.90 is 490 with two decimal places.
    EXPECT_EQ(orders[0].cart.at(0).localizedPrice, Decimal(490, 2));
    store->ConfirmPurchase(orders[0]);

    OpenStore();
    EXPECT_THAT(orders, IsEmpty());
}

TEST_F(LocalServicesTest, TheSheetNamesAProductInTheDevicesLanguageOrElseInEnglish) {
    // Russian has no entry and falls back to English. A single title serves both languages, and a
    // product without one shows its id.
    for (const auto& [language, huge] : {std::pair{"de", "Riesig"}, {"ru", "Huge"}}) {
        OpenStore(language);
        for (const auto& [product, title] : {std::pair{"huge", huge}, {"big", "Big"}, {"small", "small"}}) {
            Buy(product, false);
            EXPECT_EQ(screens.shownTitle, title) << language;
        }
    }
}

TEST_F(LocalServicesTest, ADamagedOrderBookDoesNotCloseTheStore) {
    // An empty file, a wrong top level, wrong member types and a malformed order. None may yield
    // an order of its own, so exactly the new purchase is counted.
    for (const char* book : {"", "[1]", R"({"pending": 3, "placed": "x"})", R"({"pending": {"a": {"product": 1}}})"}) {
        folder.Write("orders.json", book);
        OpenStore();
        Buy("small", true);
        EXPECT_EQ(orders.size(), 1U) << book;
    }
}

// The second subscription is discarded as soon as it is made, which ends it, so its note must
// never appear.
TEST_F(LocalServicesTest, AnAdRewardsOnlyWhenWatchedAndOnlyLiveSubscribers) {
    LocalAds ads(queue, screens);
    subscription = ads.Subscribe({.loaded = Note("loaded"),
                                  .displayed = Note("displayed"),
                                  .revenuePaid = Note("revenue"),
                                  .hidden = Note("hidden"),
                                  .displayFailed = Note("failed"),
                                  .rewardReceived = Note("reward")});
    (void)ads.Subscribe({.rewardReceived = Note("reward for an owner that is gone")});

    for (const bool watched : {true, false}) {
        ads.LoadRewardedAd("unit");
        // Loading twice gives one ad and one report. The load requested during the show is
        // ignored, so nothing is ready afterwards.
        ads.LoadRewardedAd("unit");
        queue.Run();
        ads.ShowRewardedAd("unit");
        ads.LoadRewardedAd("unit");
        queue.Run();
        screens.answer(watched);
        EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
    }
    // No ad is loaded at this point, which accounts for the final failed note.
    ads.ShowRewardedAd("unit");
    queue.Run();
    EXPECT_THAT(heard,
                ElementsAre("loaded", "displayed", "reward", "hidden", "loaded", "displayed", "hidden", "failed"));
}

TEST_F(LocalServicesTest, TheGamesServiceKeepsTheBestScoreAndReadsTheCloudCopy) {
    for (const std::int64_t score : {5, 90, 12}) {
        // A new object for each score means that the best one is compared through the file; 12
        // must not replace 90.
        LocalGames(queue, files, screens).ReportScore(score, "board", {});
    }
    LocalGames games(queue, files, screens);
    games.ShowLeaderboard();

    folder.Write("cloud/save", "bytes");
    // Turns cloud/folder into a directory, which cannot be read as a file and so counts as a
    // failure. A save that does not exist is a success with no bytes.
    folder.Write("cloud/folder/file", "");
    for (const char* name : {"save", "missing", "folder"}) {
        games.ReadSavedGame({name},
                            [this](bool success, const std::string& bytes) { heard.push_back(success ? bytes : "!"); });
    }
    EXPECT_THAT(heard, IsEmpty());
    queue.Run();
    EXPECT_THAT(heard, ElementsAre("bytes", "", "!"));
    EXPECT_EQ(screens.shownScore, 90);
}

TEST_F(LocalServicesTest, ANewScheduleReplacesTheOldOne) {
    LocalNotifications notifications(files);
    for (const char* title : {"old", "new"}) {
        notifications.CancelAll();
        notifications.RegisterChannel({.id = "1"});
        // 3661 seconds are one hour, one minute and one second after the epoch.
        notifications.Send({.title = title, .fireTime = device.Now().AddSeconds(3661)}, "1");
        notifications.Flush();
    }
    const Json written = Json::parse(folder.Read("notifications.json"));
    EXPECT_EQ(written["channels"].size(), 1U);
    ASSERT_EQ(written["notifications"].size(), 1U);
    EXPECT_EQ(written["notifications"][0]["title"], "new");
    EXPECT_EQ(written["notifications"][0]["time"], "1970-01-01T01:01:01");
}

TEST_F(LocalServicesTest, TheJournalRotatesAcrossStarts) {
    // Two entries take four fifths of the limit and a third would pass it, so the third starts a
    // new file. As each journal is created anew, the size has to come from the file already there.
    const std::string filler(ServiceJournal::MaxSize * 2 / 5, 'x');
    for (const char* event : {"first", "second", "third"}) {
        ServiceJournal(folder.Path(), device).Write("test", event, {{"filler", filler}});
    }
    EXPECT_LE(folder.Read("services.1.jsonl").size(), ServiceJournal::MaxSize);
    // Parsing accepts a single document, so this also shows that the third entry is alone in its
    // file.
    EXPECT_EQ(Json::parse(folder.Read("services.jsonl"))["event"], "third");
}

TEST_F(LocalServicesTest, WithoutABackendRequestsAreAnsweredOrJournalled) {
    ServiceJournal journal(folder.Path(), device);
    OfflineHttp http(queue, journal, [](const std::string&) { return "document"; });
    const auto settings = http.Get("settings", 5.0F);
    // The line break and the invalid UTF-8 byte must still give one parseable entry; just the
    // readable part is compared.
    const auto feedback = http.Post("operations", {{"feedback", "line\nbroken \xFF"}});
    EXPECT_FALSE(settings->done);
    queue.Run();

    EXPECT_EQ(settings->body, "document");
    EXPECT_TRUE(feedback->success);
    EXPECT_THAT(Json::parse(folder.Read("services.jsonl"))["form"]["feedback"].get<std::string>(),
                HasSubstr("line\nbroken"));
}

}  // namespace
}  // namespace scrapline
