/*
 * Buys multipliers and time warps from an open list and follows their coins through the dialogs to
 * the save. SetUp leaves the list open with eight skipits, so the tests can buy at once. A warp
 * and a return from an absence both pay through WelcomeBackDialog, and the later tests check that
 * the absence waits its turn. The table of endings then stops the game at four points of that
 * path, by a quit and by a kill.
 */
#include "core/text/NumberHelper.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

constexpr double Hour = 3600.0;
constexpr char Double[] = "WelcomeBackDialog/Panel/Choices/Double";
// A dialog that comes by itself takes a tap half a second after it is fully open.
constexpr double ReadingTime = 0.8;

class MultipliersTest : public GameTest {
protected:
    void SetUp() override {
        // Prices are called gems here but are taken from hardAmount. The warp's cool-down of two
        // seconds is short enough to wait out.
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
    // The list turns the configured order round: prices 1, 3 and 4 from the top.
    EXPECT_LT(CentreOf("warp").y, CentreOf("coins").y);
    EXPECT_LT(CentreOf("coins").y, CentreOf("damage").y);

    Press("coins/Buy");
    EXPECT_EQ(Saved().maxCoinMultiplierCountdown, 7200);
    EXPECT_EQ(Saved().hardAmount, 5.0);
    // 7200 seconds are 2 hours. The dialog only tells of them: its claim pays no coins.
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "2 H");
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, 0.0);
    EXPECT_FALSE(IsEnabled("coins/Buy"));

    // Shortens the two hours to a last second.
    Saved().coinMultiplierCountdown = 1;
    Wait(1.1);
    EXPECT_TRUE(IsEnabled("coins/Buy"));
    Press("damage/Buy");
    EXPECT_EQ(Saved().maxDamageMultiplierCountdown, 3600);
    EXPECT_FALSE(IsEnabled("coins/Buy")) << "one skipit is left";
}

TEST_F(MultipliersTest, ATimeWarpNeedsIdleIncomePaysItAndCoolsDown) {
    UpgradeHelper::Record(UpgradeType::Fitness).levelDiff = 0;
    // Gives the open list more than a second to take up the change.
    Wait(1.1);
    EXPECT_EQ(TextOf("warp/Description"), Translate("multiplier.warp.axe-no-auto-swing"));
    EXPECT_FALSE(IsEnabled("warp/Buy"));

    UpgradeHelper::Record(UpgradeType::Fitness).levelDiff = 1;
    Saved().weaponDamage = 0.0;
    Wait(1.1);
    EXPECT_EQ(TextOf("warp/Description"), Translate("multiplier.warp.axe-makes-no-damage"));

    Saved().weaponDamage = 5.0;
    Press("warp/Buy");
    // 28800 seconds are the warp's 8 hours. The claim must pay what the idle formula gives for
    // them, to the coin.
    const double coins = GameManager::Instance->CalculateIdleReward(28800, true);
    EXPECT_EQ(Saved().hardAmount, 7.0);
    EXPECT_FALSE(IsEnabled("warp/Buy"));
    // During the cool-down the button shows the time left; afterwards it shows its price again.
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
    // With nothing earned in the hour away, the sums below could not tell a lost payment from a
    // kept one.
    ASSERT_GT(absence, 0.0);
    Away(3600.0);
    Press("warp/Buy");
    EXPECT_TRUE(Shows(Translate("idle_reward.time_warped", 8)));
    // The player reads it for a while, and then for a while what it pays.
    Wait(1.5);
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Wait(1.5);
    Press("RewardDialog/Panel/Claim");
    // Just the warp so far; the hour away has not been paid or merged into it.
    EXPECT_EQ(Saved().softAmount, warp);

    ASSERT_TRUE(WaitUntil([] { return CanPress("WelcomeBackDialog/Panel/Choices/Claim"); }, 2.0));
    EXPECT_TRUE(Shows(Translate("idle_reward.time_offline", 1, 2)));
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().softAmount, warp + absence);
}

// How far the return from two hours had come when the game ended: a time warp bought in its first second, with no
// skipit left to double it, was doubled by an ad.
enum class Moment { AdPlays, DoubledWarpOnShow, DoubledWarpClaimed, TimeAwayOnOffer };

// One way to end the game; killed picks Kill over Quit, and the name becomes part of the test's.
struct Ending {
    const char* name;
    Moment moment;
    bool killed;
    double warpsPaid;  // how much of the warp's coins the player has in the end
};

const Ending Endings[] = {
    {"QuitDuringTheAd", Moment::AdPlays, false, 1.0},
    // Nothing has been saved since the warp was bought, and its price is not paid either.
    {"KilledDuringTheAd", Moment::AdPlays, true, 0.0},
    {"QuitOnTheDoubledWarp", Moment::DoubledWarpOnShow, false, 2.0},
    {"KilledOnTheDoubledWarp", Moment::DoubledWarpOnShow, true, 2.0},
    {"QuitJustAfterItsClaim", Moment::DoubledWarpClaimed, false, 2.0},
    {"KilledJustAfterItsClaim", Moment::DoubledWarpClaimed, true, 2.0},
    {"QuitOnTheTimeAway", Moment::TimeAwayOnOffer, false, 2.0},
    {"KilledOnTheTimeAway", Moment::TimeAwayOnOffer, true, 2.0},
};

// The test framework finds this by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class WarpOnReturnTest : public MultipliersTest, public testing::WithParamInterface<Ending> {};

TEST_P(WarpOnReturnTest, AnAdThatDoublesAWarpLeavesTheTimeAwayToBePaidWhenTheGameEnds) {
    const Ending& ending = GetParam();
    Saved().weaponDamage = 5.0;
    // Pays the warp's price of 1 and leaves nothing for the doubling.
    Saved().hardAmount = 1.0;
    const double warp = GameManager::Instance->CalculateIdleReward(28800, true);
    const double absence = GameManager::Instance->CalculateIdleReward(7200, false);
    ASSERT_GT(absence, 0.0);
    Away(2.0 * Hour);
    Press("warp/Buy");
    ASSERT_TRUE(WaitUntil([] { return CanPress(Double); }, 2.0));
    Wait(ReadingTime);
    Press(Double);
    ASSERT_TRUE(WaitUntil([] { return IsVisible("SystemAd"); }, 1.0));
    // Each later moment goes through the steps of the earlier ones: TimeAwayOnOffer watches the
    // ad, claims and then waits, while AdPlays skips all of this.
    if (ending.moment != Moment::AdPlays) {
        WatchAd();
        ASSERT_TRUE(WaitUntil([] { return CanPress("RewardDialog/Panel/Claim"); }, 2.0));
        EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), NumberHelper::ReturnFormattedNumber(2.0 * warp));
    }
    if (ending.moment == Moment::DoubledWarpClaimed || ending.moment == Moment::TimeAwayOnOffer) {
        Wait(ReadingTime);
        Press("RewardDialog/Panel/Claim");
    }
    if (ending.moment == Moment::TimeAwayOnOffer) {
        ASSERT_TRUE(WaitUntil([] { return Shows(Translate("idle_reward.time_offline", 2, 2)); }, 2.0));
    }
    ending.killed ? Kill() : Quit();

    Start();
    const double before = Saved().softAmount;
    const ClaimedAll claimed = ClaimEveryReward();
    // Coins saved before the end and coins offered again afterwards count together, so a reward
    // may come either way but not twice. For QuitDuringTheAd the sum is one warp and the absence,
    // for KilledDuringTheAd the absence alone.
    EXPECT_EQ(before + claimed.coins, ending.warpsPaid * warp + absence) << testing::PrintToString(claimed.offers);
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, WarpOnReturnTest, testing::ValuesIn(Endings),
                         [](const auto& ending) { return ending.param.name; });

}  // namespace
}  // namespace scrapline
