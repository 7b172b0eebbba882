#include "services/ads/AdsManager.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

constexpr double Hour = 3600.0;

// Thirty swings a minute and three hits to a kill: 600 kills and 4,800 coins an hour.
class IdleRewardTest : public FightTest {
protected:
    IdleRewardTest() {
        PatchSettings(R"({"auto_swing_multiplicator": 1, "auto_swing_upgrades": [30, 0], "idle_initial_time": 2})");
        save.upgradeSaveData = {{.upgradeType = UpgradeType::Fitness, .levelDiff = 1}};
    }

    bool IsWelcomedBack() {
        return WaitUntil([] { return IsVisible("WelcomeBackDialog"); }, 2.0);
    }

    double Claim() {
        const double before = Saved().softAmount;
        Press("WelcomeBackDialog/Panel/Choices/Claim");
        Wait(0.6);
        if (IsVisible("RewardDialog")) {
            Press("RewardDialog/Panel/Claim");
            Wait(0.6);
        }
        return Saved().softAmount - before;
    }
};

TEST_F(IdleRewardTest, AnHourAwayPaysTheSameByPauseAndByQuitAndOnlyOnce) {
    PatchLevels(R"({"hp": 2500})");
    save.weaponDamage = 1000.0;
    StartFight();
    Away(Hour);
    ASSERT_TRUE(IsWelcomedBack());
    EXPECT_EQ(Claim(), 4800.0);

    Quit();
    Away(Hour);
    Start();
    ASSERT_TRUE(IsWelcomedBack());
    EXPECT_EQ(Claim(), 4800.0);

    Restart();
    EXPECT_FALSE(IsWelcomedBack());
}

TEST_F(IdleRewardTest, ClosingAMinimisedWindowKeepsTheTimeThatItWasAway) {
    StartFight();
    SetMinimised(true);
    device.secondsPassed += Hour;
    Quit();
    Start();
    EXPECT_TRUE(IsWelcomedBack());
}

// The app pauses for the ad and resumes when it ends, as on a phone, and neither counts as leaving.
TEST_F(IdleRewardTest, AnHourSpentOnAnAdIsNoTimeAway) {
    StartFight();
    ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->IsAvailable(); }));
    AdsManager::Instance->ShowAd(AdType::Forge);
    Step();
    Away(Hour);
    WatchAd();
    EXPECT_FALSE(IsWelcomedBack());

    Away(Hour);
    EXPECT_TRUE(IsWelcomedBack());
}

TEST_F(IdleRewardTest, CoinsThatAreOnOfferAtTheQuitAreShownAtTheNextStartAndPaidOnce) {
    StartFight();
    Away(Hour);
    ASSERT_TRUE(IsWelcomedBack());
    Away(1.0);
    Restart();
    EXPECT_FALSE(IsWelcomedBack());
    EXPECT_TRUE(IsVisible("RewardDialog"));
    EXPECT_EQ(Saved().unclaimedSoftAmount, 4800.0);

    // A new absence is paid once the old one is.
    Quit();
    Away(Hour);
    Start();
    ASSERT_TRUE(WaitUntil([] { return CanPress("RewardDialog/Panel/Claim"); }, 2.0));
    EXPECT_FALSE(IsVisible("WelcomeBackDialog"));
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, 4800.0);
    ASSERT_TRUE(IsWelcomedBack());
    Away(1.0);
    EXPECT_EQ(Claim(), 4800.0);
    Restart();
    EXPECT_FALSE(IsWelcomedBack());
    EXPECT_FALSE(IsVisible("RewardDialog"));
    EXPECT_EQ(SavedOnDisk().unclaimedSoftAmount, 0.0);
}

// Gems first, then coins, then the time away: each in a dialog of its own, and each paid once.
TEST_F(IdleRewardTest, WhatTheLastRunLeftIsShownAndClaimedBeforeTheTimeAwayOneDialogAtATime) {
    save.unclaimedGemsAmount = 2.0;
    save.unclaimedSoftAmount = 30.0;
    save.lastSave = device.Now().AddSeconds(-Hour);
    Start(save);
    const ClaimedAll claimed = ClaimEveryReward();
    EXPECT_EQ(claimed.offers, (std::vector<std::string>{"2", "30", "welcome back", "4 800"}));
    EXPECT_EQ(Saved().gemsAmount, 2.0);
    EXPECT_EQ(claimed.coins, 4830.0);
}

// What the last run left waits behind a time warp that the player bought before it came, and joins the warp's coins.
TEST_F(IdleRewardTest, WhatTheLastRunLeftWaitsBehindATimeWarpBoughtInTheFirstSecond) {
    Configure("/game_data/multipliers", R"([{"type": "warp", "title": "warp", "cost_gems": 1, "duration": 28800}])");
    save.shopEnabled = true;
    save.hardAmount = 1.0;
    save.unclaimedSoftAmount = 30.0;
    save.lastSave = device.Now().AddSeconds(-Hour);
    Start(save);
    Wait(0.3);
    Press("RightColumn/Multipliers");
    Wait(0.2);
    Press("warp/Buy");
    const ClaimedAll claimed = ClaimEveryReward();
    EXPECT_EQ(claimed.offers, (std::vector<std::string>{"welcome back", "38 430", "welcome back", "4 800"}));
    EXPECT_EQ(claimed.coins, 8.0 * 4800.0 + 30.0 + 4800.0);
}

// The game is paused while the ad covers it, and the return from the ad is no return from an absence.
TEST_F(IdleRewardTest, AnHourInAnAdIsNoTimeAway) {
    save.adsEnabled = true;
    StartFight();
    ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->CanTakeOffer(); }));
    ASSERT_FALSE(AdsManager::Instance->SpendSkipitOrShowAd(AdType::Welcomeback));
    ASSERT_TRUE(WaitUntil([] { return IsVisible("SystemAd"); }));
    device.secondsPassed += Hour;
    Press("SystemAd/close");
    EXPECT_FALSE(IsWelcomedBack());
}

TEST_F(IdleRewardTest, OnlyMoreThanNinetySecondsArePaidAndOnlyUpToTheLimit) {
    Configure("/game_data/prestige_upgrades", R"([{"id": "idle_reward", "bonus_amount": [30], "cost": [1]}])");
    save.prestigeUpgradesSaveData = {{"idle_reward", 0}};
    StartFight();
    Away(90.0);
    EXPECT_FALSE(IsWelcomedBack());
    Away(-Hour);
    EXPECT_FALSE(IsWelcomedBack());

    StartFight();
    Away(100.0 * Hour);
    ASSERT_TRUE(IsWelcomedBack());
    EXPECT_EQ(Claim(), 12000.0);
}

TEST_F(IdleRewardTest, OnlyWholeKillsPay) {
    PatchLevels(R"({"shield": 5})");
    StartFight();
    Saved().coinMultiplierCountdown = Saved().damageMultiplierCountdown = 60;

    struct Case {
        double weapon;
        int seconds;
        bool multipliers;
        double coins;
    };
    for (const Case& test : {Case{15, 5, false, 0}, Case{15, 6, false, 8}, Case{15, 11, false, 8},
                             Case{15, 6, true, 24}, Case{15, -6, false, 0}, Case{5, 3600, false, 0},
                             Case{5, 3600, true, 2880}, Case{5 + 1e-9, std::numeric_limits<int>::max(), false, 0}}) {
        Saved().weaponDamage = test.weapon;
        EXPECT_EQ(GameManager::Instance->CalculateIdleReward(test.seconds, test.multipliers), test.coins)
            << test.weapon << " for " << test.seconds << " s";
    }
}

}  // namespace
}  // namespace scrapline
