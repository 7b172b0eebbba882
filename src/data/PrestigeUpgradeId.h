/*
 * Gives the code one spelling for each upgrade's text key. A changed text no longer matches
 * entries stored under the old one.
 */
#pragma once

namespace scrapline {

// The ids by which the configuration and the save name the prestige upgrades.
struct PrestigeUpgradeId {
    // Compare these as `std::string` or `std::string_view`: `==` between two character arrays
    // compares addresses, not text.
    static constexpr char AdditionalInitialDamage[] = "additional_initial_damage";
    static constexpr char ChainsawAppearChance[] = "chainsaw_appear_chance";
    static constexpr char CoinStart[] = "coin_start";
    static constexpr char EnemyInstantKill[] = "enemy_instant_kill";
    static constexpr char Cauldron[] = "cauldron";
    static constexpr char AutoAttack[] = "auto_attack";
    static constexpr char IdleReward[] = "idle_reward";
    static constexpr char CompanionFeature[] = "companion_feature";
    static constexpr char CheaperUpgrades[] = "cheaper_upgrades";
    static constexpr char ExtraSkipits[] = "extra_skipits";
    static constexpr char ExtraGems[] = "extra_gems";
    static constexpr char ExtraCoins[] = "extra_coins";
    static constexpr char ConversionRate[] = "conversion_rate";
    static constexpr char Armor[] = "armor";
};

}  // namespace scrapline
