/*
 * Follows the question whether the player enjoys the game from a forge to its two outcomes, the
 * store page or a feedback form. `IsAskedAfterAForge` makes one more forge at every call, so the
 * order and number of calls decide when the question is due. The feedback tests talk to a local
 * server, which also has to supply the configuration.
 */
#include <gmock/gmock.h>

#include "core/popups/PopupManager.h"
#include "data/Config.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace scrapline {
namespace {

class RatingTest : public GameTest {
protected:
    // The question may come at every forge from the third on.
    RatingTest() {
        // The first value is the number of forges before the first question; the second lets it
        // return after a single further one.
        Configure("/game_data/settings/rate_popup_after_successful_forge", "3");
        Configure("/game_data/settings/rate_popup_repeat_if_negative", "1");
    }

    // A player with two forges.
    void StartWithEnoughForges() {
        SaveData save = TutorialDone();
        // Two forges are done, so the first call to `IsAskedAfterAForge` makes the third and the
        // question is due.
        save.forgingLevel = 2;
        Start(save);
    }

    [[nodiscard]] bool IsAskedAfterAForge() {
        ForgeASureSuccess();
        Wait(1.3);
        return IsVisible("EnjoyingGameDialog");
    }

    void OpenFeedbackForm() {
        // The reply and the address must be in place before the start, because from then on the
        // game turns to this server for its configuration.
        server.Reply("/settings.php", ConfigText());
        launch.backendUrl = server.Url();
        StartWithEnoughForges();
        ASSERT_TRUE(IsAskedAfterAForge());
        Press("EnjoyingGameDialog/Panel/No");
        Wait(0.3);
    }

    LoopbackServer server;
};

TEST_F(RatingTest, AYesIsAskedAgainUntilThePlayerRates) {
    StartWithEnoughForges();
    ASSERT_TRUE(IsAskedAfterAForge());
    Press("EnjoyingGameDialog/Panel/Yes");
    Press("RateDialog/Panel/Close");
    // Closing the rating dialog records only that the player likes the game, which is why the next
    // forge asks again. Going to the store ends the questions.
    EXPECT_EQ(Saved().rateLikeGame, 1);

    ASSERT_TRUE(IsAskedAfterAForge());
    Press("EnjoyingGameDialog/Panel/Yes");
    Press("RateDialog/Panel/Rate");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("market://details?id=" + Config::android_market_id));
    EXPECT_FALSE(IsAskedAfterAForge());
    EXPECT_TRUE(GameManager::Instance->AllowAttack());
}

TEST_F(RatingTest, ANoLeadsToFeedbackAndIsNeverAskedAgain) {
    OpenFeedbackForm();
    EXPECT_FALSE(GameManager::Instance->AllowAttack());
    // Chosen to need care twice: the tags must appear as typed and not as formatting, and `&`, `%`
    // and the umlaut must survive the form encoding. There a space becomes %20 and the umlaut its
    // two UTF-8 bytes, %C3%BC.
    Type("More <b>guns</b> & 100% ü");
    Step(2);
    EXPECT_TRUE(Shows("<b>guns</b>"));
    Press("FeedbackDialog/Panel/Send");
    ASSERT_TRUE(WaitUntil([] { return !IsVisible("FeedbackDialog"); }));
    EXPECT_FALSE(PopupManager::Instance->PopupIsOpen());

    const auto posts = server.Requests("/operations.php");
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].target, "/operations.php?operation=feedback&app=and.q8&user_id=" + Saved().userId +
                                   "&ver=" + Config::GetAppVer());
    EXPECT_EQ(posts[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(posts[0].body, "feedback=More%20%3Cb%3Eguns%3C%2Fb%3E%20%26%20100%25%20%C3%BC");
    EXPECT_FALSE(IsAskedAfterAForge());
    EXPECT_TRUE(GameManager::Instance->AllowAttack());
}

TEST_F(RatingTest, AnUnansweredPostIsSentOnceAndTheFormCanBeClosed) {
    server.NeverAnswer("/operations.php");
    OpenFeedbackForm();
    // Shortened only once the form is open, so the requests of the start keep their usual time.
    requestPatience = std::chrono::milliseconds(20);
    const Vec2 send = CentreOf("FeedbackDialog/Panel/Send");
    Tap(send);
    Tap(send);
    // Long enough for many waits of 20 milliseconds to run out. Neither the second tap nor a
    // timeout may send the post again.
    Wait(6.0);
    EXPECT_EQ(RequestedUrls("operations.php").size(), 1U);
    Press("FeedbackDialog/Panel/Close");
    Wait(0.3);
    EXPECT_FALSE(IsVisible("FeedbackDialog"));
    EXPECT_TRUE(GameManager::Instance->AllowAttack());
}

}  // namespace
}  // namespace scrapline
