/*
 * Defines how a save looks on disk: the member names, the class names and, in one Members function
 * per record, the order of its fields. Members hands each name with a reference to its field to a
 * callback; the encoder's callbacks describe and store the field, while the decoder's looks the
 * name up and fills it. The texts are therefore the format itself, and the C++ names beside them
 * are free to change. A new field needs a place in a Members list, or it is neither saved nor
 * loaded.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "data/SaveData.h"

namespace scrapline::save_layout {

// The names and the order of everything in the save file. Encoding and decoding both walk these lists.

inline constexpr std::string_view EnumValue = "value__";
inline constexpr std::string_view ListItems = "_items";
inline constexpr std::string_view ListSize = "_size";
// An array of objects, each holding one key and one value under the names below.
inline constexpr std::string_view MapEntries = "KeyValuePairs";
inline constexpr std::string_view EntryKey = "key";
inline constexpr std::string_view EntryValue = "value";

// A date-time keeps its kind in the top two bits.
inline constexpr int DateKindShift = 62;
// Equals 2^62 - 1. A date of kind 1 with 5 ticks is stored as 2^62 + 5; the shift gives back the 1
// and the mask the 5.
inline constexpr std::uint64_t DateTicksMask = (std::uint64_t{1} << DateKindShift) - 1;

// Empty for the types that are not the game's own.
template <class T>
inline constexpr std::string_view ClassName{};
// An enum or record stored in a save needs one of these names, which a static_assert in the
// encoder demands.
template <>
inline constexpr std::string_view ClassName<UpgradeType> = "UpgradeType";
template <>
inline constexpr std::string_view ClassName<ItemCategory> = "ItemCategory";
template <>
inline constexpr std::string_view ClassName<ItemName> = "ItemName";
template <>
inline constexpr std::string_view ClassName<CompanionType> = "CompanionType";
// Records need a Members overload as well as a name; the enums above do without, as they are
// stored by number.
template <>
inline constexpr std::string_view ClassName<UpgradeSaveData> = "UpgradeSaveData";
template <>
inline constexpr std::string_view ClassName<PrestigeUpgradeSaveData> = "PrestigeUpgradeSaveData";
template <>
inline constexpr std::string_view ClassName<CustomizeItemSaveData> = "CustomizeItemSaveData";
template <>
inline constexpr std::string_view ClassName<QuestSaveData> = "QuestSaveData";
template <>
inline constexpr std::string_view ClassName<CompanionSaveData> = "CompanionSaveData";
template <>
inline constexpr std::string_view ClassName<EnemyDefeatedSaveData> = "EnemyDefeatedSaveData";
template <>
inline constexpr std::string_view ClassName<PersistentData> = "PersistentData";
// The decoder compares this with the root's class name and throws when they differ, so changing it
// would shut out existing saves.
template <>
inline constexpr std::string_view ClassName<SaveData> = "SaveData";

// Lets one function template serve both directions: T is const when the encoder reads a record and
// plain when the decoder fills it.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

void Members(MaybeConst<UpgradeSaveData> auto& record, auto&& member) {
    // A number that IsDefined refuses makes the decoder leave this upgrade out of upgradeSaveData.
    member("upgradeType", record.upgradeType);
    member("level", record.level);
    member("value", record.value);
    member("levelDiff", record.levelDiff);
    member("levelDiffThreat", record.levelDiffThreat);
    member("fitnessLevelDiffThreatCount", record.fitnessLevelDiffThreatCount);
}

void Members(MaybeConst<PrestigeUpgradeSaveData> auto& record, auto&& member) {
    // Plain text, so the decoder keeps an entry whatever its id says.
    member("prestigeId", record.prestigeId);
    member("level", record.level);
}

void Members(MaybeConst<CustomizeItemSaveData> auto& record, auto&& member) {
    // This and the category are both checked: one unknown value is enough to drop the item from
    // unlockedItems.
    member("id", record.id);
    member("isNew", record.isNew);
    member("category", record.category);
}

// Serves the single questSaveData and each element of questsSaveData, so a change here alters
// both.
void Members(MaybeConst<QuestSaveData> auto& record, auto&& member) {
    member("questId", record.questId);
    member("currentValue", record.currentValue);
    member("goal", record.goal);
    member("progressGoal", record.progressGoal);
    member("enemyId", record.enemyId);
    member("finished", record.finished);
}

void Members(MaybeConst<CompanionSaveData> auto& record, auto&& member) {
    member("companionType", record.companionType);
    member("watchedAds", record.watchedAds);
    member("purchased", record.purchased);
}

// Shared by the enemiesDefeatedData of SaveData and the enemies of PersistentData.
void Members(MaybeConst<EnemyDefeatedSaveData> auto& record, auto&& member) {
    member("level", record.level);
    member("amount", record.amount);
}

void Members(MaybeConst<PersistentData> auto& record, auto&& member) {
    member("upgrades", record.upgrades);
    member("forges", record.forges);
    member("trees", record.trees);
    // The spelling belongs to the format: under another name, the stored count would not be found
    // and the field would stay 0.
    member("cauldrums", record.cauldrums);
    member("softResets", record.softResets);
    member("showedSettingsNotifications", record.showedSettingsNotifications);
    member("showedSettingsPrestigeNotifications", record.showedSettingsPrestigeNotifications);
    member("showedPrestigeNotification", record.showedPrestigeNotification);
    member("enemies", record.enemies);
}

void Members(MaybeConst<SaveData> auto& record, auto&& member) {
    member("userId", record.userId);
    member("gemsAmount", record.gemsAmount);
    member("hardAmount", record.hardAmount);
    member("softAmount", record.softAmount);
    member("prestigeAmount", record.prestigeAmount);
    member("prestigeAmountToClaim", record.prestigeAmountToClaim);
    member("prestigeTotal", record.prestigeTotal);
    member("maxSoftAmount", record.maxSoftAmount);
    member("unclaimedSoftAmount", record.unclaimedSoftAmount);
    member("unclaimedHardAmount", record.unclaimedHardAmount);
    member("unclaimedGemsAmount", record.unclaimedGemsAmount);
    member("mapLevel", record.mapLevel);
    // Carried along like any other number: neither encoding nor decoding chooses a path by it.
    member("version", record.version);
    member("rateLikeGame", record.rateLikeGame);
    member("level", record.level);
    member("curLevel", record.curLevel);
    member("newestLevelOpenedLevel", record.newestLevelOpenedLevel);
    member("userInited", record.userInited);
    member("appStarts", record.appStarts);
    member("timeTotal", record.timeTotal);
    member("cauldron", record.cauldron);
    member("forgeAdLuck", record.forgeAdLuck);
    member("freeUpgrades", record.freeUpgrades);
    member("idleTimeBonus", record.idleTimeBonus);
    member("playDuration", record.playDuration);
    member("finishedQuests", record.finishedQuests);
    member("health", record.health);
    member("killStreak", record.killStreak);
    member("shownSoftResetPopup", record.shownSoftResetPopup);
    member("killStreakCombo", record.killStreakCombo);
    member("rewardPerKillStreak", record.rewardPerKillStreak);
    member("streakUnlocked", record.streakUnlocked);
    member("adsEnabled", record.adsEnabled);
    member("prestigeEnabled", record.prestigeEnabled);
    member("shopEnabled", record.shopEnabled);
    member("questsEnabled", record.questsEnabled);
    member("skipitIntroductionDone", record.skipitIntroductionDone);
    member("shootingSpreeTotalTime", record.shootingSpreeTotalTime);
    member("shootingSpreeTime", record.shootingSpreeTime);
    member("rageTutorialShown", record.rageTutorialShown);
    member("rageIntroduced", record.rageIntroduced);
    // A save without this member gives 60, the field's default, and the four switches below
    // likewise stay true.
    member("performance", record.performance);
    member("allowMusic", record.allowMusic);
    member("allowSound", record.allowSound);
    member("allowDwarfSpeech", record.allowDwarfSpeech);
    member("showRange", record.showRange);
    member("currentLanguage", record.currentLanguage);
    // This field is in no list or map, so an unknown category drops nothing and just leaves Head.
    member("lastOpenCategory", record.lastOpenCategory);
    member("rateShowedAt", record.rateShowedAt);
    member("ratePositive", record.ratePositive);
    member("enemiesDefeatedData", record.enemiesDefeatedData);
    member("dailyRewardsClaimed", record.dailyRewardsClaimed);
    member("lastDailyRewardClaimed", record.lastDailyRewardClaimed);
    member("lastSave", record.lastSave);
    member("weaponDamage", record.weaponDamage);
    member("tutorialStep", record.tutorialStep);
    member("upgradeSaveData", record.upgradeSaveData);
    member("inApps", record.inApps);
    member("coinMultiplierCountdown", record.coinMultiplierCountdown);
    member("maxCoinMultiplierCountdown", record.maxCoinMultiplierCountdown);
    member("damageMultiplierCountdown", record.damageMultiplierCountdown);
    member("maxDamageMultiplierCountdown", record.maxDamageMultiplierCountdown);
    member("forgingSuccessBooster", record.forgingSuccessBooster);
    member("forgingLevel", record.forgingLevel);
    member("softResetTradingValue", record.softResetTradingValue);
    // The keys are free text, so an empty title is stored as an empty string and not as null.
    member("multipliersCooldown", record.multipliersCooldown);
    member("totalInApps", record.totalInApps);
    member("inappCurrency", record.inappCurrency);
    member("achievements", record.achievements);
    // A pair with an unknown item is dropped, and since the stored map replaces the defaults, its
    // slot is then missing from the map rather than set to None.
    member("equippedItemsSaveData", record.equippedItemsSaveData);
    member("unlockedItems", record.unlockedItems);
    member("prestigeUpgradesSaveData", record.prestigeUpgradesSaveData);
    // Null in the file when there is no such quest, though the class description names
    // QuestSaveData either way.
    member("questSaveData", record.questSaveData);
    member("questsSaveData", record.questsSaveData);
    member("questsFeatureUnlocked", record.questsFeatureUnlocked);
    member("enemiesWaveCounter", record.enemiesWaveCounter);
    member("companionsSaveData", record.companionsSaveData);
    member("persistentData", record.persistentData);
}

}  // namespace scrapline::save_layout
