/*
 * Checks the dialogs that hand out rewards, mostly by calling their setup directly and claiming
 * through the buttons. What they share is the rule that nothing is paid before the claim and
 * nothing is lost or paid twice, even when a reward replaces another, the game is killed or a
 * handler is called late.
 */
#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "support/GameTest.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/rewards/UIPopupSkipit.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {
namespace {

class RewardDialogsTest : public GameTest {
protected:
    static void Give(RewardType rewardType, double amount) {
        PopupManager::Instance->rewardPopup->Setup(RewardData{rewardType, amount});
    }

    static void GiveItem() { PopupManager::Instance->rewardPopup->Setup(Content().customizeItems.front()); }

    void Claim() { Press("RewardDialog/Panel/Claim"); }
};

TEST_F(RewardDialogsTest, CoinsLeftOnScreenComeBackAtTheNextStartAndTheClaimPaysWhatItShows) {
    Start(TutorialDone());
    Give(RewardType::Soft, 30.0);
    // Ends the game with the 30 coins still unclaimed. They must come from the save at the next
    // start.
    Kill();
    Start();
    ASSERT_TRUE(WaitUntil([] { return CanPress("RewardDialog/Panel/Claim"); }, 2.0));
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "30");
    // Coins from the wheel and ordinary coins are the same currency to the dialog, so it adds them
    // up: 30 + 10 + 2 = 42.
    Give(RewardType::WheelCoins, 10.0);
    Give(RewardType::Soft, 2.0);
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "42");
    EXPECT_EQ(Saved().softAmount, 0.0);
    Claim();
    EXPECT_EQ(Saved().softAmount, 42.0);
    EXPECT_EQ(Saved().unclaimedSoftAmount, 0.0);
}

TEST_F(RewardDialogsTest, ARewardThatReplacesAnotherLosesNothingAndPaysNothingTwice) {
    Start(TutorialDone());
    Give(RewardType::Gems, 1.0);
    Give(RewardType::Soft, 5.0);
    // The item pushes out the coins, which had pushed out the gem. After the claim the gem returns
    // first and then the 5 coins.
    GiveItem();
    Claim();
    // What the item and the coins took the place of comes back, one after the other.
    ASSERT_TRUE(WaitUntil([] { return CanPress("RewardDialog/Panel/Claim"); }));
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "1");
    // Joins the gem that has come back, so that one claim pays 1 + 10 = 11.
    Give(RewardType::WheelGems, 10.0);
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "11");
    Claim();
    EXPECT_EQ(Saved().gemsAmount, 11.0);
    ASSERT_TRUE(WaitUntil([] { return CanPress("RewardDialog/Panel/Claim"); }));
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "5");
    Claim();
    EXPECT_EQ(Saved().softAmount, 5.0);

    // This one arrives while the dialog is closing.
    Give(RewardType::Gems, 100.0);
    // The hundred gems must neither be paid by the claim just made nor vanish with the closing
    // dialog. They wait for a claim of their own, which takes 11 to 111.
    Wait(0.5);
    EXPECT_EQ(Saved().gemsAmount, 11.0);
    Claim();
    EXPECT_EQ(Saved().gemsAmount, 111.0);
    Wait(1.0);
    EXPECT_FALSE(IsVisible("RewardDialog"));
}

TEST_F(RewardDialogsTest, WelcomeBackNamesTheLimitAndOffersDoubleOnceThereIsAnAd) {
    Configure("/game_data/settings/idle_initial_time", "8");
    outside.noAds = true;
    SaveData save = TutorialDone();
    // 1800 seconds are half an hour, which with the 8 hours configured gives the 8.5 in the text.
    save.idleTimeBonus = 1800.0F;
    Start(save);
    UIPopupWelcomeBack& dialog = *PopupManager::Instance->welcomeBackPopup;
    dialog.Setup(100.0, 36000.0F, false);
    // A second, smaller reward arrives while the first is still open and must not replace it: the
    // claim below pays 100.
    dialog.Setup(5.0, 100.0F, false);
    Wait(0.3);
    EXPECT_TRUE(Shows(Translate("idle_reward.time_offline_bonus", "8.5", "8.5")));
    EXPECT_FALSE(IsVisible("Choices/Double"));

    // The offer has to appear in the open dialog once an ad can be had, without showing it anew.
    outside.noAds = false;
    EXPECT_TRUE(WaitUntil([] { return IsVisible("Choices/Double"); }));
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Saved().hardAmount = 1.0;
    // The plain reward has been chosen by now, so a late call must neither double the coins nor
    // spend the skipit just added. The coins then pass through the reward dialog, where `Claim`
    // collects them.
    dialog.ShowAd();
    Claim();
    EXPECT_EQ(Saved().softAmount, 100.0);
    EXPECT_EQ(Saved().hardAmount, 1.0);
}

TEST_F(RewardDialogsTest, TheSkipitGiftCountsAsGivenOnlyOnceItIsClaimed) {
    Configure("/game_data/settings/skipit_introduction_amount", "5");
    Start(TutorialDone());
    UIPopupSkipit& dialog = *PopupManager::Instance->skipitPopup;
    dialog.Show();
    EXPECT_FALSE(Saved().skipitIntroductionDone);
    Press("SkipitDialog/Panel/Claim");
    // Called once more after the button has done its work; a second gift would make it 10.
    dialog.ClaimSkippits();
    EXPECT_EQ(Saved().hardAmount, 5.0);
    EXPECT_TRUE(Saved().skipitIntroductionDone);
}

}  // namespace
}  // namespace scrapline
