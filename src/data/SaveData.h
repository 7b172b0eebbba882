#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/engine/DateTime.h"
#include "platform/text/Decimal.h"

namespace scrapline {

struct UpgradeSaveData {
    bool operator==(const UpgradeSaveData&) const = default;

    UpgradeType upgradeType = UpgradeType::Fitness;
    int level = 0;  // Stored from 0, shown from 1.
    double value = 0.0;
    int levelDiff = 0;  // Index into the stat's value table.
    bool levelDiffThreat = false;
    int fitnessLevelDiffThreatCount = 0;
};

struct PrestigeUpgradeSaveData {
    bool operator==(const PrestigeUpgradeSaveData&) const = default;

    std::string prestigeId;
    int level = 0;
};

struct CustomizeItemSaveData {
    bool operator==(const CustomizeItemSaveData&) const = default;

    ItemName id = ItemName::None;
    bool isNew = false;  // From winning the item until it is first worn.
    ItemCategory category = ItemCategory::Head;
};

struct QuestSaveData {
    bool operator==(const QuestSaveData&) const = default;

    int questId = 0;
    double currentValue = 0.0;
    double goal = 0.0;
    double progressGoal = 0.0;
    int enemyId = 0;
    bool finished = false;
};

struct CompanionSaveData {
    bool operator==(const CompanionSaveData&) const = default;

    CompanionType companionType = CompanionType::Drone;
    int watchedAds = 0;
    bool purchased = false;
};

// A kill count. `level` is a level index in SaveData and an enemy id in PersistentData.
struct EnemyDefeatedSaveData {
    bool operator==(const EnemyDefeatedSaveData&) const = default;

    int level = 0;
    int amount = 0;
};

// Lifetime counters, which no reset clears.
struct PersistentData {
    bool operator==(const PersistentData&) const = default;

    std::int64_t upgrades = 0;
    std::int64_t forges = 0;
    std::int64_t trees = 0;  // Kills counted toward level unlocks.
    std::int64_t cauldrums = 0;
    std::int64_t softResets = 0;
    bool showedSettingsNotifications = false;
    bool showedSettingsPrestigeNotifications = false;
    bool showedPrestigeNotification = false;
    std::vector<EnemyDefeatedSaveData> enemies;
};

// The player's whole state. Members are in the order of the save file.
struct SaveData {
    bool operator==(const SaveData&) const = default;

    std::string userId;
    double gemsAmount = 0.0;
    double hardAmount = 0.0;  // Skipits.
    double softAmount = 0.0;  // Coins.
    double prestigeAmount = 0.0;
    double prestigeAmountToClaim = 0.0;
    double prestigeTotal = 0.0;
    double maxSoftAmount = 0.0;
    double unclaimedSoftAmount = 0.0;
    double unclaimedHardAmount = 0.0;
    double unclaimedGemsAmount = 0.0;
    int mapLevel = 0;
    int version = 0;
    int rateLikeGame = 0;
    int level = 0;     // The highest unlocked level.
    int curLevel = 0;  // The level being played.
    int newestLevelOpenedLevel = 0;
    bool userInited = false;
    int appStarts = 0;
    float timeTotal = 0.0F;  // Seconds of play, kept through resets.
    int cauldron = 0;        // Fill, 0 to 100.
    int forgeAdLuck = 0;     // 1 when the next forge is sure to succeed.
    int freeUpgrades = 0;
    float idleTimeBonus = 0.0F;
    float playDuration = 0.0F;  // Seconds of play since the last reset.
    int finishedQuests = 0;
    double health = 1000.0;
    double killStreak = 0.0;
    bool shownSoftResetPopup = false;
    double killStreakCombo = 0.0;
    double rewardPerKillStreak = 0.0;
    bool streakUnlocked = false;
    bool adsEnabled = false;
    bool prestigeEnabled = false;
    bool shopEnabled = false;
    bool questsEnabled = false;
    bool skipitIntroductionDone = false;
    float shootingSpreeTotalTime = 0.0F;  // Full scale of the rage gauge, in seconds.
    float shootingSpreeTime = 0.0F;       // Seconds of rage stored.
    bool rageTutorialShown = false;
    bool rageIntroduced = false;
    int performance = 60;  // 60 asks for the high frame rate.
    bool allowMusic = true;
    bool allowSound = true;
    bool allowDwarfSpeech = true;
    bool showRange = true;
    std::string currentLanguage;
    ItemCategory lastOpenCategory = ItemCategory::Head;
    int rateShowedAt = 0;
    bool ratePositive = false;
    std::vector<EnemyDefeatedSaveData> enemiesDefeatedData;
    std::vector<int> dailyRewardsClaimed;
    DateTime lastDailyRewardClaimed;
    DateTime lastSave;
    double weaponDamage = 0.0;
    std::vector<int> tutorialStep;  // Ids of the finished steps.
    std::vector<UpgradeSaveData> upgradeSaveData;
    std::vector<std::string> inApps;
    int coinMultiplierCountdown = 0;
    int maxCoinMultiplierCountdown = 0;
    int damageMultiplierCountdown = 0;
    int maxDamageMultiplierCountdown = 0;
    float forgingSuccessBooster = 1.0F;
    int forgingLevel = 0;
    double softResetTradingValue = 0.0;
    std::map<std::string, int, std::less<>> multipliersCooldown;  // Seconds left, by the multiplier's title.
    Decimal totalInApps;
    std::string inappCurrency;
    std::vector<std::string> achievements;
    std::map<ItemCategory, ItemName> equippedItemsSaveData = {
        {ItemCategory::Head, ItemName::None},  {ItemCategory::FacialHair, ItemName::None},
        {ItemCategory::Torso, ItemName::None}, {ItemCategory::Arms, ItemName::None},
        {ItemCategory::Pants, ItemName::None}, {ItemCategory::Feet, ItemName::None},
    };
    std::vector<CustomizeItemSaveData> unlockedItems;
    std::vector<PrestigeUpgradeSaveData> prestigeUpgradesSaveData;
    std::optional<QuestSaveData> questSaveData;  // The single quest of older saves.
    std::vector<QuestSaveData> questsSaveData;
    bool questsFeatureUnlocked = false;
    std::vector<int> enemiesWaveCounter;  // Waves spawned, by level.
    std::vector<CompanionSaveData> companionsSaveData;
    PersistentData persistentData;
};

}  // namespace scrapline
