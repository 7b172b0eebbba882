/*
 * Plays the forge from its dialog: a moving needle picks the new weapon's damage, a roll decides
 * success, and the old weapon is sold when it is replaced. Tests prepare the save or the live
 * stats, open the dialog, forge, and compare coins, damage and progress. The first three forges
 * cannot fail, so tests about failure begin at forging level 3 or use those three up first. Stats
 * changed after Start need the dialog to be opened afterwards.
 */
#include "core/events/EventBroker.h"
#include "core/popups/PopupManager.h"
#include "data/GameData.h"
#include "data/Shortcuts.h"
#include "platform/animation/Animator.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "services/ads/AdType.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace scrapline {
namespace {

using enum UpgradeType;
using testing::StartsWith;

constexpr double Coins = 100'000.0;
// The expected price of one forge without any reduction. Tests compare exact balances with it, so
// it has to follow the game data.
constexpr double Price = 82.0;

class ForgeTest : public GameTest {
protected:
    ForgeTest() { save.softAmount = Coins; }

    static UIPopupForge& Forge() { return *PopupManager::Instance->forgePopup; }
    static UpgradeSaveData& Stat(UpgradeType type) { return UpgradeHelper::Record(type); }

    void Open() {
        Press("BottomBar/Forge");
        Wait(0.3);
    }

    bool AwaitResult() {
        // Just one of the two buttons becomes pressable, and which one it is tells the outcome.
        EXPECT_TRUE(WaitUntil([] { return CanPress("Success/Equip") || CanPress("Failure/TryAgain"); }));
        return CanPress("Success/Equip");
    }

    // Forges once and dismisses the result.
    bool ForgeOnce() {
        Press("Buttons/Forge");
        const bool succeeded = AwaitResult();
        Press(succeeded ? "Success/Equip" : "Failure/TryAgain");
        Wait(0.2);
        return succeeded;
    }

    // Holds the needle a share of the way along the bar.
    void HoldNeedleAt(float along) {
        Forge().sliderAnimator->speed = 0.0F;
        // The sweep goes along the bar and back, so its first half covers the whole bar and the
        // share is divided by two. Speed 0 keeps the needle there, and the step applies the
        // position.
        Forge().sliderAnimator->Play("Sweeping", along / 2.0F);
        Step();
    }

    SaveData save = TutorialDone();
};

TEST_F(ForgeTest, TheNeedlePicksTheDamageAndTheOldGunIsSold) {
    struct Case {
        double weapon, min, max;
        float needle;
        const char *low, *high;
        double forged, tradeIn;
    };
    Start(save);
    // Damage rounds up: 0.002 along 20 to 30 is 20.02 and gives 21. A weapon better than the
    // minimum raises the lower end, and the result must beat it by at least 1, so 37 gives 38 and
    // 100 gives 101. The old gun sells for 80 percent, halves rounding to even: 13.125 gives 10.5
    // and pays 10.
    for (const Case& test :
         {Case{10, 20, 30, 0.0F, "20", "30", 20, 8}, Case{10, 20, 30, 0.002F, "20", "30", 21, 8},
          Case{13.125, 20, 30, 0.5F, "20", "30", 25, 10}, Case{10, 20, 30, 1.0F, "20", "30", 30, 8},
          Case{37, 20, 60, 0.0F, "37", "60", 38, 30}, Case{100, 40, 60, 1.0F, "100", "101", 101, 80}}) {
        SCOPED_TRACE(test.forged);
        Saved().weaponDamage = test.weapon;
        // Exactly the price, so what is left after forging is the trade-in alone.
        Saved().softAmount = Price;
        // Keeps the forge within the sure ones, however many cases have run before.
        Saved().forgingLevel = 0;
        Stat(MinDamage).value = test.min;
        Stat(MaxDamage).value = test.max;
        Open();
        EXPECT_THAT(TextOf("Slider/Min"), StartsWith(test.low));
        EXPECT_THAT(TextOf("Slider/Max"), StartsWith(test.high));
        HoldNeedleAt(test.needle);
        EXPECT_TRUE(ForgeOnce());
        EXPECT_EQ(Saved().weaponDamage, test.forged);
        EXPECT_EQ(Saved().softAmount, test.tradeIn);
    }
}

TEST_F(ForgeTest, OneForgeRunsAtATimeFromWhereTheNeedleStopped) {
    Start(save);
    // Stretches the range to 10 to 1010, so that a small error in the needle's position shows in
    // the damage.
    Stat(MaxDamage).value = 1010.0;
    Open();
    const Vec2 button = CentreOf("Buttons/Forge");
    const Vec2 close = CentreOf("Main/Close");
    Tap(button);
    // The bar is 500 wide and placed by its centre, so adding 250 measures from its left end. A
    // needle at the centre gives 0.5, or about 510 damage.
    const double along = (CentreOf("Needle/Picture").x - CentreOf("Main/Slider").x + 250.0) / 500.0;
    for (int press = 0; press < 20; ++press) {
        Tap(button);
        Tap(close);
    }
    // The price is taken with the result, not at the press, so the balance has not moved yet.
    EXPECT_EQ(Saved().softAmount, Coins);
    ASSERT_TRUE(AwaitResult());
    // Leaves time for a second forge to show itself if one of the extra taps had started it.
    Wait(3.0);
    EXPECT_NEAR(Saved().weaponDamage, 10.0 + 1000.0 * along, 1.1);
    EXPECT_EQ(Saved().softAmount, Coins - Price + 8.0);
    EXPECT_EQ(Saved().persistentData.forges, 1);
    EXPECT_EQ(TimesHeard("animation_research_main"), 1);
}

TEST_F(ForgeTest, EachFailureNarrowsTheRollUntilTheThirdTryIsCertain) {
    save.forgingLevel = 3;
    Start(save);
    Open();
    std::array<int, 3> tries{};
    std::array<int, 3> successes{};
    std::size_t failures = 0;
    for (int forge = 0; forge < 2000; ++forge) {
        // Three failures in a row must not happen; stopping here also keeps the index within the
        // arrays.
        ASSERT_LT(failures, tries.size());
        // Each failure takes the 0.35 chance off the range of the roll: 1, then 0.65, then 0.30.
        // The chance of success grows from 0.35 to 0.35 / 0.65, about 0.54, and is certain once
        // the range is smaller than 0.35. A success restores the full range.
        ASSERT_NEAR(Saved().forgingSuccessBooster, 1.0 - 0.35 * static_cast<double>(failures), 1e-6);
        const int before = Saved().forgingLevel;
        Saved().softAmount = 0.0;
        // Calling the end of the animation directly skips the wait, which makes 2000 forges
        // affordable. The rise of forgingLevel tells success from failure.
        Forge().OnForgeAnimationFinished();
        const bool succeeded = Saved().forgingLevel > before;
        ++tries.at(failures);
        successes.at(failures) += succeeded ? 1 : 0;
        failures = succeeded ? 0 : failures + 1;
    }
    EXPECT_NEAR(1.0 * successes[0] / tries[0], 0.35, 0.04);
    EXPECT_NEAR(1.0 * successes[1] / tries[1], 0.35 / 0.65, 0.05);
    EXPECT_EQ(successes[2], tries[2]);
}

TEST_F(ForgeTest, ThreeForgesAreSureAndThenAFailureCostsOnlyThePrice) {
    Start(save);
    // Luck this low makes the fourth forge fail, while the first three succeed regardless of it.
    Stat(Luck).value = 0.001;
    for (int forge = 0; forge < 3; ++forge) {
        Open();
        EXPECT_TRUE(ForgeOnce());
    }
    Stat(Fitness).fitnessLevelDiffThreatCount = 4;
    Open();
    // A copy taken after the stat is set, so the comparison below shows that a failure leaves
    // fitness and the other stats alone.
    const SaveData before = Saved();
    EXPECT_FALSE(ForgeOnce());
    EXPECT_EQ(Saved().softAmount, before.softAmount - Price);
    EXPECT_EQ(Saved().weaponDamage, before.weaponDamage);
    EXPECT_EQ(Saved().upgradeSaveData, before.upgradeSaveData);
    EXPECT_TRUE(CanPress("Buttons/Forge"));
    EXPECT_TRUE(CanPress("Main/Close"));
}

TEST_F(ForgeTest, ASuccessCostsFitnessAndEarnsPrestigeAndQuestProgress) {
    Configure("/game_data/quests",
              R"([{"id": 1, "title": "quest.forge", "type": "SUCCESSFULLY_FORGE", "amount_from": 2, "amount_to": 2}])");
    save.prestigeEnabled = save.questsFeatureUnlocked = save.questsEnabled = true;
    save.questsSaveData = {{.questId = 1, .goal = 2.0, .progressGoal = 2.0}};
    Start(save);
    Stat(Fitness).fitnessLevelDiffThreatCount = 3;
    for (int forges = 1; forges <= 2; ++forges) {
        Open();
        ForgeOnce();
        EXPECT_EQ(Stat(Fitness).levelDiff, 17);
        EXPECT_EQ(Saved().prestigeAmountToClaim, forges * Settings().addPrestigeAfterNewGun);
        // The quest needs two forges, so it must still be open after the first.
        EXPECT_EQ(Saved().questsSaveData.front().finished, forges == 2);
    }
}

TEST_F(ForgeTest, ASkipitOrElseAnAdBuysOneSureForge) {
    save.forgingLevel = 3;
    save.hardAmount = 1.0;
    Start(save);
    // Without luck a forge at this level fails, so a success in the loop can come only from the
    // one that was bought.
    Stat(Luck).value = 0.0;
    // The first pass spends the only hard coin. The second finds none left, so the same button
    // leads to an ad.
    for (const bool bySkipit : {true, false}) {
        Open();
        Press("Buttons/Sure");
        if (!bySkipit) {
            WatchAd();
            // A second reward does not stack on the one still unused.
            EventBroker::ExecuteEvent(EventManagerEnum::AD_Watched, AdType::Forge);
        }
        EXPECT_EQ(Saved().forgeAdLuck, 1);
        EXPECT_EQ(Saved().hardAmount, 0.0);
        EXPECT_EQ(TextOf("Chance/Value"), "100%");
        EXPECT_FALSE(IsVisible("Buttons/Sure"));
        EXPECT_TRUE(ForgeOnce());
    }
    Open();
    // The bought forge is used up by one attempt, so the next one fails again.
    EXPECT_FALSE(ForgeOnce());
}

TEST_F(ForgeTest, ClothesWidenTheRangeAndCutAPriceThatMustBeInHand) {
    save.softAmount = 41.0;
    Start(save);
    Open();
    EXPECT_FALSE(IsEnabled("Buttons/Forge"));
    Press("Main/Close");
    Stat(MinDamage).value = 20.0;
    Stat(MaxDamage).value = 40.0;
    // Sets the bonuses directly instead of dressing the player. Half of 82 is 41, exactly the
    // coins in hand; the minimum of 20 gains 10 percent to 22 and the maximum of 40 gains 25
    // percent to 50.
    CustomizeManager::Instance->bonusToAmountMap = {
        {BonusType::ForgeReduceCost, 50}, {BonusType::MinDamageIncrease, 10}, {BonusType::MaxDamageIncrease, 25}};
    Open();
    EXPECT_TRUE(IsEnabled("Buttons/Forge"));
    EXPECT_THAT(TextOf("Slider/Min"), StartsWith("22"));
    EXPECT_THAT(TextOf("Slider/Max"), StartsWith("50"));
}

}  // namespace
}  // namespace scrapline
