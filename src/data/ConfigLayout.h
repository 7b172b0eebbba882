/*
 * Pairs the keys of the configuration document with the fields of the game's records, without
 * reading or checking a value itself. A caller hands Members a record and a callable; the overload
 * for the record's type calls it once per listed field, with the key and a reference to the field.
 * Binder in ConfigReader.cpp passes a lambda that looks the key up and reads the value by the
 * field's type, and it comes back here for a nested record. TextForms serves the same reader for
 * enumerations. The keys must match the document exactly, whatever the C++ fields are called.
 */
#pragma once

#include <span>
#include <string_view>

#include "data/GameData.h"

namespace scrapline::config_layout {

// What the configuration document calls each field, and the second spelling that two enumerations have there.

template <class Enum>
std::span<const std::string_view> TextForms(Enum) {
    // An enumeration without an overload of its own ends here. The empty span leaves the reader
    // with the names from EnumNames alone.
    return {};
}

// An ordinary function with an exact parameter wins over the template above. The argument only
// selects the overload; its value is not looked at.
inline std::span<const std::string_view> TextForms(BonusType) {
    // The position of a text is the enumeration value it stands for: "COIN_REWARD" is found at
    // index 1, so ReadEnum casts 1 to BonusType. A text inserted in the middle would shift the
    // meaning of those after it. The array is static because the returned span still refers to it
    // after the call.
    static constexpr std::string_view Forms[] = {"CRITICAL_DAMAGE_CHANCE",
                                                 "COIN_REWARD",
                                                 "AUTOSWING_INCREASE",
                                                 "FORGE_REDUCE_COST",
                                                 "SHIELD_IGNORE",
                                                 "CAULDRON_FILL",
                                                 "MIN_DAMAGE_INCREASE",
                                                 "MAX_DAMAGE_INCREASE",
                                                 "UPGRADE_COST_REDUCED",
                                                 "LUCK_INCREASE",
                                                 "BETTER_TRADE",
                                                 "HEALTH_INCREASED",
                                                 "LIFESTEAL",
                                                 "ARMOR"};
    return Forms;
}

inline std::span<const std::string_view> TextForms(MultiplierType) {
    // Positions count here too: "warp" gives 0, "2x_damage" 1 and "2x_coins" 2.
    static constexpr std::string_view Forms[] = {"warp", "2x_damage", "2x_coins"};
    return Forms;
}

// The auto parameter makes each Members a template, so it can sit in a header without inline and
// take a lambda that accepts fields of different types. Binder calls it by its qualified name,
// which finds only the overloads declared before Binder, so the overload for a new record belongs
// in this header.
void Members(ValueRange& record, auto&& member) {
    member("from", record.from);
    member("to", record.to);
    member("display", record.display);
}

void Members(SpeakingData& record, auto&& member) {
    member("text", record.text);
    member("id", record.id);
}

void Members(Language& record, auto&& member) {
    member("name", record.name);
    member("key", record.key);
}

void Members(MultiplierData& record, auto&& member) {
    member("modifier", record.modifier);
    member("chance", record.chance);
    member("time", record.time);
}

void Members(AdsSettingsData& record, auto&& member) {
    member("min_timer", record.minTimer);
    member("max_timer", record.maxTimer);
    member("ad_timer", record.adTimer);
    member("coins_chance", record.chanceCoins);
    member("multiplier_damage_chance", record.chanceDamage);
    member("multiplier_damage", record.damageData);
    member("multiplier_income_chance", record.chanceIncome);
    member("multiplier_income", record.incomeData);
    member("coins_reward_record_percent", record.coinsRewardRecordPercent);
    member("coins_reward_percent", record.coinsRewardPercent);
    member("reward_wheel_coins_chance", record.chanceWheelCoins);
    member("reward_wheel_coins_record_percent", record.wheelCoinsRewardRecordPercent);
    member("reward_wheel_coins_reward_percent", record.wheelCoinsRewardPercent);
    member("reward_wheel_gems_chance", record.chanceWheelGems);
    // IsAcceptedDownload turns a document down when this is empty.
    member("reward_wheel_gems_range", record.wheelGemsReward);
}

// A key that the document lacks leaves its field as it was, and a key that is not listed here is
// ignored. Older and newer documents can therefore both be read, but a misspelt key goes
// unnoticed.
void Members(SettingsData& record, auto&& member) {
    member("ranges", record.valueRanges);
    member("moral_min", record.minMorale);
    member("moral_max", record.maxMorale);
    // InitNewPlayer copies the starting amounts into the save once, so a change here does not
    // reach a player who is already set up.
    member("start_coins", record.startSoft);
    member("start_gems", record.startHard);
    member("speaking_v2", record.speaking);
    member("speaking_useless_v2", record.speakingUseless);
    member("speaking_not_good_axe", record.speakingNotGoodAxe);
    member("level_up_condition", record.levelUpCondition);
    member("level_up_start", record.levelUpStart);
    member("level_up_step", record.levelUpStep);
    member("level_up_max", record.levelUpMax);
    member("level_up_gems_start", record.levelUpGemsStart);
    member("level_up_gems_step", record.levelUpGemsStep);
    member("attack_on_user_starts_at", record.attackOnUserStart);
    // PreparePlayer compares this with the saved level: with 10 here, an existing player at level
    // 10 or above counts as having met the rage, one at level 9 does not.
    member("rage_show_on_enemy", record.rageShowOnEnemy);
    member("rage_gain_per_second", record.rageGainPerSecond);
    member("rage_speed_of_shooting_per_sec", record.rageSpeedOfShootingPerSecond);
    member("max_rage_time", record.maxRageTime);
    member("screen_recording", record.screenRecording);
    member("ads_settings", record.adSettings);
    member("dwarf_names", record.dwarfNames);
    member("languages", record.languages);
    member("skip_tutorial", record.skipTutorial);
    member("show_test_ads", record.test_ads);
    member("rate_popup_after_successful_forge", record.ratePopupAfterSuccessfulForge);
    member("rate_popup_repeat_if_negative", record.ratePopupRepeatIfNegative);
    member("large_number_names", record.largeNumberNames);
    member("soft_reset_enabled_after_trade_level", record.softResetEnabledAfterTradeLevel);
    member("bubble_min_time", record.bubbleMinTime);
    member("bubble_max_time", record.bubbleMaxTime);
    member("tutorial_first_forged_axe_damage", record.tutorialWeaponDamage);
    member("streak_appear_min_level", record.streakAppearMinLevel);
    member("chainsaw_appear_timer", record.chainsawAppearTimer);
    member("chainsaw_disappear_timer", record.chainsawDisappearTimer);
    member("chainsaw_destroys_enemy_time", record.chainsawDestroysEnemyTime);
    member("chainsaw_timer", record.chainsawTimer);
    member("auto_swing_upgrades", record.autoSwingUpgrades);
    member("auto_swing_multiplicator", record.autoSwingMultiplicator);
    member("task_claim_money_reward_chance", record.taskClaimMoneyRewardChance);
    member("task_claim_gems_reward_chance", record.taskClaimGemsReward);
    member("task_claim_coins_reward_chance", record.taskClaimCoinsReward);
    member("task_claim_coins_reward_min_max_percentage", record.taskClaimCoinsRewardMinMaxPercentage);
    member("task_claim_gems_reward_amount", record.taskClaimGemsRewardAmount);
    member("health_upgrades", record.healthUpgrades);
    member("player_hp", record.playerHp);
    // StartFirstEnemyTest overwrites this with the player_hp that was read, before it puts the
    // test's own health in that field.
    member("playerHpBackup", record.playerHpBackup);
    member("show_prestige_on_enemy", record.showPrestigeOnNoEnemy);
    member("concurrent_tasks_count", record.concurrentTasksCount);
    member("show_speech_bubble", record.showSpeechBubble);
    member("add_prestige_after_new_gun", record.addPrestigeAfterNewGun);
    member("show_ads_on_enemy", record.showAdsOnNoEnemy);
    member("show_skipits_on_enemy", record.showSkipitsOnNoEnemy);
    // This is a level, whatever the field is called: StartFirstEnemyTest assigns it to the
    // player's current level.
    member("tut_first_enemy_level", record.tutFirstEnemyAttack);
    member("tut_first_enemy_to_kill", record.tutFirstEnemyToKill);
    member("tut_player_damage_on_first_enemy", record.tutFirstEnemyDamage);
    member("tut_player_damage_on_last_enemy", record.tutLastEnemyDamage);
    // StartFirstEnemyTest derives the player's health from this and the damage of the last enemy
    // on the first map. With 5 hits and 20 damage it is 5 * 20 - 5 = 95, so four hits leave 15 and
    // the fifth is fatal.
    member("tut_last_enemy_attacks_to_kill_player", record.tutLastEnemyAttacksToKillPlayer);
    // Looked at only while a new player is set up; switching it on later changes nothing for an
    // existing one.
    member("first_enemy_special_test", record.firstEnemySpecialTest);
    // While this is set, PreparePlayer rebuilds the unlocked items from customize_items whenever a
    // configuration is loaded. That also equips, in each category, the item listed last.
    member("all_items_unlocked", record.allItemsUnlocked);
    member("idle_initial_time", record.idleInitialTime);
    member("cauldron_money_multiplier", record.cauldronMoneyMultiplier);
    member("cauldron_free_upgrades", record.cauldronFreeUpgrades);
    member("cauldron_idle_time_increase", record.cauldronIdleTimeIncrease);
    member("rate_me_user_playtime_pass", record.rateMeUserPlaytimePass);
    member("play_dwarf_speech_when_not_english", record.playDwarfSpeechWhenNotEnglish);
    member("quests_feature_unlock", record.questsFeatureUnlock);
    member("show_shop_on_enemy", record.showShopOnEnemy);
    member("cauldron_increase_per_x_kills", record.cauldronIncreasePerXKills);
    member("kills_to_get_prestige_point", record.killsToGetPrestigePoint);
    member("kill_streak_reset_time", record.killStreakResetTime);
    member("reward_per_kill_streak", record.rewardPerKillStreak);
    member("skipit_introduction_amount", record.skipitIntroductionAmount);
    member("hp_percentage_recovery_per_kill", record.hpPercentageRecoveryPerKill);
    member("medic_show_if_hp_less_than_percentage", record.medicShowIfHpLessThanPercentage);
    member("medic_hide_if_hp_greater_than_percentage", record.medicHideIfHpGreaterThanPercentage);
    member("medic_cost_coins_percentage", record.medicCostCoinsPercentage);
    member("prestige_to_gem", record.prestigeToGem);
    member("show_player_health", record.showPlayerHealth);
    member("show_drone_on_enemy", record.showDroneOnEnemy);
    member("watch_ads_for_companion_unlock", record.watchAdsForCompanionUnlock);
    member("drone_shoot_delay_time_seconds", record.droneShootDelayTimeSeconds);
    // Has to be above zero for IsAcceptedDownload to take a downloaded document.
    member("drone_damage", record.droneDamage);
    member("debug", record.debug);
}

void Members(EnemyData& record, auto&& member) {
    // Must lie from 0 up to, but not including, EnemyTemplateCount; WhyUnplayable reports a level
    // with another id.
    member("id", record.id);
    member("map", record.map);
    member("name", record.name);
    member("enabled", record.enabled);
    member("hp", record.hp);
    member("shield", record.shield);
    member("reward", record.reward);
    member("damage", record.damage);
    member("scale", record.scale);
    member("attack_interval", record.attackInterval);
    member("destroy_to_unlock_next", record.destroyToUnlockNext);
    // The wave sizes of the level. WhyUnplayable reports a level where this list is empty.
    member("no_of_enemies", record.numberOfEnemies);
}

void Members(AxeData& record, auto&& member) {
    member("damage", record.damage);
    member("weapon", record.weapon);
}

void Members(QuestData& record, auto&& member) {
    member("id", record.id);
    member("title", record.title);
    member("type", record.type);
    member("amount_from", record.amountFrom);
    member("amount_to", record.amountTo);
}

void Members(CustomizeItem& record, auto&& member) {
    member("id", record.id);
    member("title", record.title);
    member("description", record.description);
    member("icon", record.icon);
    member("category", record.category);
    member("bonus_type", record.bonusType);
    member("bonus_amount", record.bonusAmount);
    member("enabled", record.enabled);
}

void Members(PrestigeUpgradeData& record, auto&& member) {
    member("id", record.id);
    member("bonus_amount", record.bonusAmount);
    member("cost", record.cost);
}

void Members(InAppData& record, auto&& member) {
    member("skippable", record.skippable);
    member("soft", record.soft);
    member("hard", record.hard);
    member("title", record.title);
    member("description", record.description);
    member("badge", record.badge);
    member("icon", record.icon);
    member("category", record.category);
}

void Members(Multiplier& record, auto&& member) {
    member("title", record.title);
    member("description", record.description);
    member("type", record.type);
    member("cost_gems", record.costGems);
    member("description_duration", record.durationDescription);
    member("duration", record.duration);
    member("cooldown", record.cooldown);
}

void Members(Notifications& record, auto&& member) {
    // Reminders are scheduled only when this is set and trigger_times has at least one entry.
    member("enabled", record.enabled);
    member("titles", record.titles);
    member("texts", record.texts);
    member("titles_no_damage", record.titlesNoDamage);
    member("texts_no_damage", record.textsNoDamage);
    member("trigger_times", record.triggerTimes);
}

void Members(Leaderboard& record, auto&& member) {
    member("id", record.id);
    // The word and is an operator in C++, so the field needs the underscore while the key keeps
    // the document's spelling.
    member("and", record.and_);
    member("ios", record.ios);
}

void Members(EnemySpeakingV2Data& record, auto&& member) {
    member("id", record.id);
    member("speaking_v2", record.speaking);
}

void Members(AchievementsGoals& record, auto&& member) {
    member("goal", record.goal);
    member("and", record.and_);
    member("ios", record.ios);
}

void Members(Achievements& record, auto&& member) {
    member("enemy_id", record.enemyId);
    member("achievement_type", record.achievementType);
    member("goals", record.goals);
}

void Members(GameData& record, auto&& member) {
    member("versionString", record.versionString);
    member("settings", record.settings);
    member("quests", record.quests);
    member("weapons", record.weapons);
    member("customize_items", record.customizeItems);
    member("prestige_upgrades", record.prestigeUpgrades);
    // LoadGameData copies this table for the running game. A saved language that a filled table
    // does not contain falls back to English; an empty table leaves the choice alone.
    member("translations", record.translations);
    member("inapps", record.inapps);
    member("notifications", record.notifications);
    member("multipliers", record.multipliers);
    // The outer list holds the maps and the inner ones their levels. The first map needs at least
    // one level, since the opening test takes its last enemy from there.
    member("enemies", record.enemies);
    member("speaking", record.speaking);
    member("achievements", record.achievements);
    member("leaderboard", record.leaderboard);
    member("speech", record.speech);
}

void Members(GameMasterData& record, auto&& member) {
    // IsAcceptedDownload compares this first, so a document that is too old is turned down before
    // its other records are looked at.
    member("version", record.version);
    member("game_data", record.gameData);
}

}  // namespace scrapline::config_layout
