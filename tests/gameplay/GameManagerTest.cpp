/*
 * Runs short fights and reads the live save to check payments, countdowns, the cauldron, rage and
 * the opening of features. Settings and save are prepared before the start that takes them in.
 * Many of the waits end between two ticks, so that exact values can be expected.
 */
#include "support/FightTest.h"

namespace scrapline {
namespace {

using GameManagerTest = FightTest;

TEST_F(GameManagerTest, AKillPaysInEqualSharesAsItsCoinsLand) {
    StartFight();
    Slay();
    Wait(0.8);
    // The coins are out but still in the air, and nothing is paid before they land.
    EXPECT_EQ(Saved().softAmount, 0.0);
    EXPECT_TRUE(IsVisible("CoinEffect#3"));

    ASSERT_TRUE(WaitUntil([] { return Saved().softAmount > 0.0; }));
    EXPECT_LT(Saved().softAmount, 8.0);
    WaitForCoins();
    EXPECT_NEAR(Saved().softAmount, 8.0, 1e-9);
    EXPECT_FALSE(IsVisible("CoinEffect"));

    GameManager::Instance->AddCoinEffect(10.0, true);
    WaitForCoins();
    EXPECT_NEAR(Saved().softAmount, 18.0, 1e-9);
}

TEST_F(GameManagerTest, MultipliersRunDownToZeroAndCooldownsGoATickLater) {
    save.coinMultiplierCountdown = 1;
    save.damageMultiplierCountdown = 5;
    save.multipliersCooldown = {{"warp", 2}};
    Start(save);
    // Two ticks pass: 1 stops at 0, 5 becomes 3, and the cooldown of 2 reaches 0 but keeps its
    // entry until the third tick removes it.
    Wait(2.2);
    EXPECT_EQ(Saved().coinMultiplierCountdown, 0);
    EXPECT_EQ(Saved().damageMultiplierCountdown, 3);
    EXPECT_EQ(Saved().multipliersCooldown.at("warp"), 0);
    Wait(1.0);
    EXPECT_TRUE(Saved().multipliersCooldown.empty());
}

TEST_F(GameManagerTest, TheCauldronFillsOnTheFirstKillAndThenEverySoMany) {
    PatchSettings(R"({"cauldron_increase_per_x_kills": 2})");
    Wear(BonusType::CauldronFill, 2);
    save.cauldron = 95;
    StartFight();
    // A filling adds 3 here and comes on the first and third kill: 95 + 3 = 98, then 98 + 3 is cut
    // to 100.
    for (const int fill : {98, 98, 100}) {
        Slay();
        EXPECT_EQ(Saved().cauldron, fill);
    }
}

TEST_F(GameManagerTest, RageBuildsUpToItsLimitOnceItIsIntroduced) {
    PatchSettings(R"({"rage_gain_per_second": 0.5, "max_rage_time": 2})");
    StartFight();
    EXPECT_EQ(Saved().shootingSpreeTime, 0.0F);

    GameManager::Instance->StartRageTimerIncrease();
    // The second call must not add a second timer: 2 s at 0.5 give 1.0, not 2.0. Three more
    // seconds would make 2.5, but the limit holds it at 2.
    GameManager::Instance->StartRageTimerIncrease();
    Wait(2.0);
    EXPECT_NEAR(Saved().shootingSpreeTime, 1.0F, 0.02F);
    Wait(3.0);
    EXPECT_EQ(Saved().shootingSpreeTime, 2.0F);
    EXPECT_EQ(Saved().shootingSpreeTotalTime, 2.0F);
}

TEST_F(GameManagerTest, TheTutorialKeepsFeaturesShutExceptAdsThatAreAlreadyOn) {
    PatchSettings(R"({"show_ads_on_enemy": 2, "show_skipits_on_enemy": 2})");
    struct Case {
        bool tutorial;
        int level;
        bool savedOn;
        std::array<bool, 3> adsPrestigeSkipits;
    };
    // Levels count from 0, so level 1 already meets the settings' enemy 2. In the last case the
    // tutorial shuts prestige and skipits, though both would be open without it.
    for (const Case& test : {Case{false, 0, false, {false, false, false}}, Case{false, 1, false, {true, false, true}},
                             Case{false, 0, true, {true, true, false}}, Case{true, 1, true, {true, false, false}}}) {
        save.tutorialStep = test.tutorial ? std::vector{1} : TutorialDone().tutorialStep;
        Start(save);
        Saved().level = test.level;
        Saved().adsEnabled = Saved().prestigeEnabled = test.savedOn;
        const GameManager& game = *GameManager::Instance;
        EXPECT_EQ((std::array{game.AdsEnabled(), game.PrestigeEnabled(), game.SkipitEnabled()}),
                  test.adsPrestigeSkipits);
    }
}

}  // namespace
}  // namespace scrapline
