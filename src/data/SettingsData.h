#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scrapline {

struct ValueRange {
    int from = 0;
    std::int64_t to = 0;
    std::string display;
};

struct SpeakingData {
    std::string text;
    int id = 0;
};

struct Language {
    std::string name;
    std::string key;
};

// One outcome of a multiplier ad offer.
struct MultiplierData {
    float modifier = 0.0F;
    float chance = 0.0F;
    float time = 0.0F;
};

// The timed ad offers and the reward wheel.
struct AdsSettingsData {
    float minTimer = 0.0F;
    float maxTimer = 0.0F;
    float adTimer = 0.0F;
    float chanceCoins = 0.0F;
    float chanceDamage = 0.0F;
    std::vector<MultiplierData> damageData;
    float chanceIncome = 0.0F;
    std::vector<MultiplierData> incomeData;
    std::vector<float> coinsRewardRecordPercent;
    std::vector<float> coinsRewardPercent;
    float chanceWheelCoins = 0.0F;
    std::vector<float> wheelCoinsRewardRecordPercent;
    std::vector<float> wheelCoinsRewardPercent;
    float chanceWheelGems = 0.0F;
    std::vector<std::vector<int>> wheelGemsReward;

    bool present = false;  // Whether the document held this record at all.
};

// The game's balance and feature thresholds.
struct SettingsData {
    std::vector<ValueRange> valueRanges;
    int minMorale = 0;
    int maxMorale = 0;
    float startSoft = 0.0F;
    float startHard = 0.0F;  // Skipits, despite its key in the document.
    std::vector<SpeakingData> speaking;
    std::vector<SpeakingData> speakingUseless;
    std::vector<SpeakingData> speakingNotGoodAxe;
    std::vector<int> levelUpCondition;
    int levelUpStart = 0;
    int levelUpStep = 0;
    int levelUpMax = 0;
    int levelUpGemsStart = 0;
    int levelUpGemsStep = 0;
    int attackOnUserStart = 0;
    int rageShowOnEnemy = 0;
    float rageGainPerSecond = 0.0F;
    float rageSpeedOfShootingPerSecond = 0.0F;  // Seconds between shots.
    float maxRageTime = 0.0F;
    bool screenRecording = false;
    AdsSettingsData adSettings;
    std::vector<std::string> dwarfNames;
    std::vector<Language> languages;
    bool skipTutorial = false;
    bool test_ads = false;
    int ratePopupAfterSuccessfulForge = 0;
    int ratePopupRepeatIfNegative = 0;
    std::vector<std::string> largeNumberNames;  // Translation keys: entry k names 10^(3k + 6).
    // The built-in configuration's value, for a document that lacks the key: 0 would open a tour that banks a bonus
    // for nothing.
    int softResetEnabledAfterTradeLevel = 20;
    float bubbleMinTime = 10.0F;
    float bubbleMaxTime = 25.0F;
    float tutorialWeaponDamage = 25.0F;
    int streakAppearMinLevel = 2;
    std::vector<float> chainsawAppearTimer;  // [min, max] seconds.
    float chainsawDisappearTimer = 5.0F;
    float chainsawDestroysEnemyTime = 0.3F;
    float chainsawTimer = 10.0F;
    std::vector<float> autoSwingUpgrades;  // The Fitness value table.
    float autoSwingMultiplicator = 0.0F;
    float taskClaimMoneyRewardChance = 0.0F;
    float taskClaimGemsReward = 0.0F;
    float taskClaimCoinsReward = 0.0F;
    std::vector<int> taskClaimCoinsRewardMinMaxPercentage;
    int taskClaimGemsRewardAmount = 0;
    std::vector<float> healthUpgrades;
    double playerHp = 0.0;
    double playerHpBackup = 0.0;  // Keeps playerHp while the first-enemy test lowers it.
    int showPrestigeOnNoEnemy = 0;
    int concurrentTasksCount = 0;
    bool showSpeechBubble = false;
    double addPrestigeAfterNewGun = 0.0;
    int showAdsOnNoEnemy = 0;
    int showSkipitsOnNoEnemy = 0;
    int tutFirstEnemyAttack = 2;
    int tutFirstEnemyToKill = 10;
    double tutFirstEnemyDamage = 40.0;
    double tutLastEnemyDamage = 5000000.0;
    double tutLastEnemyAttacksToKillPlayer = 8.0;
    bool firstEnemySpecialTest = false;
    bool allItemsUnlocked = false;
    float idleInitialTime = 0.0F;  // Hours.
    std::vector<double> cauldronMoneyMultiplier;
    std::vector<float> cauldronFreeUpgrades;
    std::vector<float> cauldronIdleTimeIncrease;
    int rateMeUserPlaytimePass = 0;
    bool playDwarfSpeechWhenNotEnglish = false;
    int questsFeatureUnlock = 0;
    int showShopOnEnemy = 3;
    int cauldronIncreasePerXKills = 1;
    int killsToGetPrestigePoint = 1;
    int killStreakResetTime = 10;
    int rewardPerKillStreak = 10;
    int skipitIntroductionAmount = 0;
    double hpPercentageRecoveryPerKill = 1.0;
    double medicShowIfHpLessThanPercentage = 0.0;
    double medicHideIfHpGreaterThanPercentage = 0.0;
    double medicCostCoinsPercentage = 0.0;
    int prestigeToGem = 10;
    bool showPlayerHealth = true;
    int showDroneOnEnemy = 0;
    int watchAdsForCompanionUnlock = 0;
    int droneShootDelayTimeSeconds = 0;
    int droneDamage = 0;  // Percent of a hit.
    bool debug = false;

    bool present = false;  // Whether the document held this record at all.
};

}  // namespace scrapline
