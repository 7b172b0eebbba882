/*
 * Checks both kinds of reset by comparing whole save files, so a field that wrongly survives or
 * wrongly vanishes shows up without a check of its own. Heir() builds what should be left, and
 * Veteran() puts on top of it what a reset has to clear or convert. Both go through a start and a
 * quit before they are compared, so values that the game fills in by itself appear on both sides.
 * WithoutChance() then blanks the fields that differ from run to run. A second test follows the
 * frame rate switch and a running boost through a reset.
 */
#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

// Runs with true for the soft reset and false for the hard one.
class ResetTest : public FightTest, public testing::WithParamInterface<bool> {
protected:
    // What a reset must leave in the file, taken from a plain new player who is given only what outlasts one.
    SaveData Heir() {
        // The totals are those expected after the reset. The 15 prestige points are the veteran's
        // 11 plus the 4 he had yet to claim, and the 2 resets are his 1 plus this one. Both kinds
        // of reset count and pay out in this way.
        SaveData heir = TutorialDone();
        heir.version = 0;
        heir.gemsAmount = 7.0;
        heir.hardAmount = 3.0;
        heir.prestigeAmount = 15.0;
        heir.prestigeUpgradesSaveData = {{"additional_initial_damage", 1}, {"coin_start", 0}};
        heir.unlockedItems = save.unlockedItems;
        heir.achievements = {"veteran"};
        heir.currentLanguage = "en";
        heir.allowMusic = heir.allowSound = heir.allowDwarfSpeech = false;
        heir.performance = Engine::DefaultFrameRate;
        heir.skipitIntroductionDone = true;
        heir.persistentData = {.forges = 9, .trees = 400, .softResets = 2, .enemies = {{1, 400}}};
        return heir;
    }

    // Takes the heir by value and overwrites him, so a field that is not set here is one the reset
    // should leave as it was. A new save field that a reset must clear belongs here, or the
    // comparison cannot notice that it survived.
    static SaveData Veteran(SaveData player) {
        player.prestigeAmount = 11.0;
        player.prestigeAmountToClaim = 4.0;
        player.persistentData.softResets = 1;
        player.timeTotal = player.playDuration = 5000.0F;
        player.softAmount = player.maxSoftAmount = player.prestigeTotal = 1e6;
        player.level = player.curLevel = player.newestLevelOpenedLevel = 1;
        player.health = 400.0;
        player.weaponDamage = 9000.0;
        player.softResetTradingValue = 30.0;
        player.upgradeSaveData = {{.upgradeType = UpgradeType::Trading, .level = 19, .value = 12.0}};
        player.enemiesDefeatedData = {{1, 2}};
        player.killStreak = 5.0;
        player.forgingLevel = player.cauldron = player.damageMultiplierCountdown = 50;
        player.multipliersCooldown = {{"warp", 500}};
        player.companionsSaveData = {{.watchedAds = 2}};
        player.rageIntroduced = player.rageTutorialShown = player.ratePositive = true;
        player.inApps = {"gems_1"};
        player.idleTimeBonus = 600.0F;
        player.shootingSpreeTime = player.shootingSpreeTotalTime = 4.0F;
        player.killStreakCombo = player.rewardPerKillStreak = 3.0;
        player.dailyRewardsClaimed = {1, 2};
        player.finishedQuests = player.freeUpgrades = player.forgeAdLuck = 1;
        player.shownSoftResetPopup = player.questsFeatureUnlocked = true;
        player.showRange = false;
        player.lastOpenCategory = ItemCategory::Torso;
        player.enemiesWaveCounter = {4, 4};
        return player;
    }

    // What a start and a few seconds of play change by themselves.
    static SaveData WithoutChance(SaveData player) {
        // Fields blanked here escape the comparison, so those that matter, such as the two play
        // times, need checks of their own.
        player.lastSave = {};
        player.timeTotal = player.playDuration = 0.0F;
        player.appStarts = 0;
        player.questsSaveData.clear();
        return player;
    }
};

TEST_P(ResetTest, TheNextStartFindsOnlyWhatOutlastsAReset) {
    const bool soft = GetParam();
    // The saved level is a zero-based index into the bonuses: damage at level 1 gives 500, and the
    // coin start at level 0 gives 700.
    Configure("/game_data/prestige_upgrades", R"([{"id": "additional_initial_damage", "bonus_amount": [50, 500, 900]},
                                                  {"id": "coin_start", "bonus_amount": [700]}])");
    Configure("/game_data/settings/player_hp", "700");
    // The worn item is handed to the veteran but not to the expected player, so wearing it must
    // end with the reset while the unlocked item stays.
    Wear(BonusType::CoinReward, 10);

    SaveData expected = Heir();
    expected.health = SaveData().health;  // not the configured health
    expected.weaponDamage = 500.0;
    expected.softAmount = 700.0;
    // A soft reset adds the trading upgrade's value of 12 to the 30 already carried over, which
    // makes 42. A hard reset drops both.
    expected.softResetTradingValue = soft ? 42.0 : 0.0;
    expected.questsEnabled = expected.streakUnlocked = expected.adsEnabled = true;
    expected.prestigeEnabled = expected.shopEnabled = true;
    // The expected save goes through the game and back from disk, so it picks up the same defaults
    // as the real one.
    Start(expected);
    Wait(1.0);
    Quit();
    expected = SavedOnDisk();

    SaveData veteran = Veteran(Heir());
    veteran.equippedItemsSaveData = save.equippedItemsSaveData;
    Start(veteran);
    Wait(1.0);
    Press("TopBar/Settings");
    Press(soft ? "Prestige/SoftReset" : "Footer/HardReset");
    // Sends a million coins flying just before the reset. They belong to the old tour and must not
    // land in the new balance, which has to stay at 700.
    GameManager::Instance->AddCoinEffect(1e6, false);
    Press("ConfirmationDialog/Panel/Yes");
    ASSERT_TRUE(WaitUntil([] { return Saved().level == 0; }, 0.1));
    // Gives the coins in flight time to arrive, so that any that still paid would show in the
    // balance.
    WaitForCoins();
    EXPECT_EQ(TextOf("EnemyPanel/Level"), "Lvl 1");
    EXPECT_EQ(TimesHeard(Outside::StopAllSounds), 1);

    // Killed and not quit: the reset itself must have saved.
    Kill();
    Start();
    Wait(1.0);
    Quit();
    const SaveData after = SavedOnDisk();
    // The total time runs on across a reset, while the duration of the current tour starts again.
    EXPECT_GE(after.timeTotal, 5000.0F);
    EXPECT_LT(after.playDuration, 10.0F);
    EXPECT_EQ(after.softAmount, 700.0);
    EXPECT_EQ(after.softResetTradingValue, expected.softResetTradingValue);
    EXPECT_FALSE(after.allowMusic);
    EXPECT_TRUE(WithoutChance(after) == WithoutChance(expected));
}

// A player who switched the high frame rate off keeps it off, and is told before the tour that a boost bought with
// skipits ends with it.
TEST_P(ResetTest, ATourKeepsTheFrameRateSwitchAndSaysThatRunningBoostsEnd) {
    // A coin boost is left running so that there is something for the confirmation to warn about.
    const bool soft = GetParam();
    save.coinMultiplierCountdown = 3600;
    save.upgradeSaveData = {{.upgradeType = UpgradeType::Trading, .level = 40, .value = 12.0}};
    StartFight();
    Press("TopBar/Settings");
    Press("Panel/Performance");
    // Pressing the switch has brought the rate down to the default, the value that must hold after
    // the reset and after the restart.
    ASSERT_EQ(Engine::Current().targetFrameRate, Engine::DefaultFrameRate);
    Press(soft ? "Prestige/SoftReset" : "Footer/HardReset");
    Wait(0.7);
    EXPECT_THAT(TextOf("ConfirmationDialog/Panel/Description"), testing::HasSubstr("Running boosts end."));
    Press("ConfirmationDialog/Panel/Yes");
    // The counter goes up for a hard reset too, so this wait serves both kinds.
    ASSERT_TRUE(WaitUntil([] { return Saved().persistentData.softResets == 1; }));
    Wait(1.0);
    EXPECT_EQ(Saved().coinMultiplierCountdown, 0);
    EXPECT_EQ(Engine::Current().targetFrameRate, Engine::DefaultFrameRate);
    Press("TopBar/Settings");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("Panel/Performance/Off"));

    Restart();
    EXPECT_EQ(Engine::Current().targetFrameRate, Engine::DefaultFrameRate);
}

// Bool() supplies false and true, so both tests run once for each kind of reset.
INSTANTIATE_TEST_SUITE_P(SoftAndHard, ResetTest, testing::Bool());

}  // namespace
}  // namespace scrapline
