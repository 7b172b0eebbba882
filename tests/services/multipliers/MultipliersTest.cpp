#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class MultipliersTest : public GameTest {
protected:
    void SetUp() override {
        Configure("/game_data/multipliers", R"([
            {"type": "2x_damage", "title": "damage", "cost_gems": 4, "duration": 3600},
            {"type": "2x_coins", "title": "coins", "cost_gems": 3, "duration": 7200},
            {"type": "warp", "title": "warp", "description": "{0}", "cost_gems": 1, "duration": 28800, "cooldown": 2}
        ])");
        SaveData save = TutorialDone();
        save.shopEnabled = true;
        save.hardAmount = 8.0;
        Start(save);
        Wait(0.5);
        Press("RightColumn/Multipliers");
        Wait(0.3);
    }
};

TEST_F(MultipliersTest, AMultiplierStartsAtThePurchaseAndBlocksItsRowWhileItRuns) {
    EXPECT_LT(CentreOf("warp").y, CentreOf("coins").y);
    EXPECT_LT(CentreOf("coins").y, CentreOf("damage").y);

    Press("coins/Buy");
    EXPECT_EQ(Saved().maxCoinMultiplierCountdown, 7200);
    EXPECT_EQ(Saved().hardAmount, 5.0);
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "2 H");
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, 0.0);
    EXPECT_FALSE(IsEnabled("coins/Buy"));

    Saved().coinMultiplierCountdown = 1;
    Wait(1.1);
    EXPECT_TRUE(IsEnabled("coins/Buy"));
    Press("damage/Buy");
    EXPECT_EQ(Saved().maxDamageMultiplierCountdown, 3600);
    EXPECT_FALSE(IsEnabled("coins/Buy")) << "one skipit is left";
}

TEST_F(MultipliersTest, ATimeWarpNeedsIdleIncomePaysItAndCoolsDown) {
    UpgradeHelper::Record(UpgradeType::Fitness).levelDiff = 0;
    Wait(1.1);
    EXPECT_EQ(TextOf("warp/Description"), Translate("multiplier.warp.axe-no-auto-swing"));
    EXPECT_FALSE(IsEnabled("warp/Buy"));

    UpgradeHelper::Record(UpgradeType::Fitness).levelDiff = 1;
    Saved().weaponDamage = 0.0;
    Wait(1.1);
    EXPECT_EQ(TextOf("warp/Description"), Translate("multiplier.warp.axe-makes-no-damage"));

    Saved().weaponDamage = 5.0;
    Press("warp/Buy");
    const double coins = GameManager::Instance->CalculateIdleReward(28800, true);
    EXPECT_EQ(Saved().hardAmount, 7.0);
    EXPECT_FALSE(IsEnabled("warp/Buy"));
    EXPECT_TRUE(TextOf("warp/Buy").starts_with("0:0"));
    EXPECT_TRUE(Shows(Translate("idle_reward.time_warped", 8)));
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, coins);

    EXPECT_TRUE(WaitUntil([] { return IsEnabled("warp/Buy") && TextOf("warp/Buy") == "1"; }, 5.0));
}

TEST_F(MultipliersTest, AWarpBoughtOnTheReturnFromAnAbsenceLeavesTheAbsenceToBePaidAfterIt) {
    Saved().weaponDamage = 5.0;
    const double warp = GameManager::Instance->CalculateIdleReward(28800, true);
    const double absence = GameManager::Instance->CalculateIdleReward(3600, false);
    ASSERT_GT(absence, 0.0);
    Away(3600.0);
    Press("warp/Buy");
    EXPECT_TRUE(Shows(Translate("idle_reward.time_warped", 8)));
    // The player reads it for a while, and then for a while what it pays.
    Wait(1.5);
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Wait(1.5);
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, warp);

    ASSERT_TRUE(WaitUntil([] { return CanPress("WelcomeBackDialog/Panel/Choices/Claim"); }, 2.0));
    EXPECT_TRUE(Shows(Translate("idle_reward.time_offline", 1, 2)));
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, warp + absence);
}

}  // namespace
}  // namespace scrapline
