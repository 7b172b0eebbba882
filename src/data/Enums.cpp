/*
 * Stores the text of each enumeration as an array in the order of its numbers, so that a value is
 * the index of its own name. The overloads ignore their argument's value; its type alone picks the
 * array. `IsDefined`, `NameOf` and `ValuesOf` take both bound and text from here, so an array's
 * length decides which numbers count as known. A value appended to an enumeration needs its name
 * appended here too, or those three will treat it as unknown. The compiler does not check that the
 * two orders agree.
 */
#include "data/Enums.h"

namespace scrapline {

// `forest` is 0 and `empty` is 4, so a stored 5 is already past the end.
std::span<const std::string_view> EnumNames(EnvironmentType) {
    // Static, because the returned span only points at the array; a plain local would be gone by
    // the time the caller reads it.
    static constexpr std::string_view Names[] = {"forest", "tropic", "desert", "snow", "empty"};
    return Names;
}

// Holds 19 names, so 18, `UPGRADE_AUTOSWING`, is the last known number. The two groups differ in
// order as well as in offset: trade comes before blacksmith in both, but luck is second among the
// `REACH_` names and fifth among the `UPGRADE_` ones.
std::span<const std::string_view> EnumNames(QuestType) {
    static constexpr std::string_view Names[] = {"NONE",
                                                 "KILL_ENEMIES",
                                                 "KILL_ENEMY",
                                                 "REACH_MAP_LEVEL",
                                                 "REACH_LUCK_LEVEL",
                                                 "REACH_MIN_DMG_LEVEL",
                                                 "REACH_MAX_DMG_LEVEL",
                                                 "REACH_TRADE_LEVEL",
                                                 "REACH_BLACKSMITH_LEVEL",
                                                 "REACH_AUTOSWING_LEVEL",
                                                 "SUCCESSFULLY_FORGE",
                                                 "EARN_COINS",
                                                 "USE_CHAINSAW",
                                                 "UPGRADE_MIN_DMG",
                                                 "UPGRADE_MAX_DMG",
                                                 "UPGRADE_TRADE",
                                                 "UPGRADE_BLACKSMITH",
                                                 "UPGRADE_LUCK",
                                                 "UPGRADE_AUTOSWING"};
    return Names;
}

// None of the six stands for a missing category: 0 is `Head`, which is also what a `CustomizeItem`
// holds until it is filled in.
std::span<const std::string_view> EnumNames(ItemCategory) {
    static constexpr std::string_view Names[] = {"Head", "FacialHair", "Torso", "Arms", "Pants", "Feet"};
    return Names;
}

// Holds 32 names, 0 to 31. One inserted in the middle would shift all that follow: put before
// `NoBeard`, it would take number 6, and a stored 6 would then read as the new item.
std::span<const std::string_view> EnumNames(ItemName) {
    static constexpr std::string_view Names[] = {"None",
                                                 "RedBandana",
                                                 "HornHelmet",
                                                 "GreenBandana",
                                                 "SkiMask",
                                                 "GasMask",
                                                 "NoBeard",
                                                 "Stubble",
                                                 "FullBeard",
                                                 "CircleBeard",
                                                 "WalrusMustache",
                                                 "HorseshoeMustache",
                                                 "BulletproofVest",
                                                 "DistressedShirt",
                                                 "Wifebeater",
                                                 "SpikedArmor",
                                                 "ArmyShirt",
                                                 "FingerlessGloves",
                                                 "BlackGloves",
                                                 "BandageGloves",
                                                 "LeatherGloves",
                                                 "NavyGloves",
                                                 "GreenPants",
                                                 "MilitaryPants",
                                                 "RippedJeans",
                                                 "DistressedPants",
                                                 "BlackPants",
                                                 "GrayBoots",
                                                 "RedBoots",
                                                 "BrownBoots",
                                                 "BlackBoots",
                                                 "Slippers"};
    return Names;
}

// Numbers do not carry over between enumerations: `MinDamageIncrease` is 6 here, while `MinDamage`
// is 1 among the upgrades.
std::span<const std::string_view> EnumNames(BonusType) {
    static constexpr std::string_view Names[] = {"CriticalDamageChance",
                                                 "CoinReward",
                                                 "AutoSwingIncrease",
                                                 "ForgeReduceCost",
                                                 "ShieldIgnore",
                                                 "CauldronFill",
                                                 "MinDamageIncrease",
                                                 "MaxDamageIncrease",
                                                 "UpgradeCostReduced",
                                                 "LuckIncrease",
                                                 "BetterTrade",
                                                 "HealthIncreased",
                                                 "LifeSteal",
                                                 "Armor"};
    return Names;
}

// A pack's category can lie outside this table. A 5 fails `IsDefined` against the size of 5, and
// `NameOf` then gives an empty view.
std::span<const std::string_view> EnumNames(InAppCategory) {
    static constexpr std::string_view Names[] = {"Premium", "Gems", "Elite", "Skips", "Coins"};
    return Names;
}

// A multiplier's type can be unknown too, so 3 and above must be expected here.
std::span<const std::string_view> EnumNames(MultiplierType) {
    static constexpr std::string_view Names[] = {"Warp", "Damage", "Coins"};
    return Names;
}

// The last six follow the order of `ItemCategory`, ten higher: `Head` is 0 there and 10 here,
// `Feet` is 5 there and 15 here.
std::span<const std::string_view> EnumNames(AchievementType) {
    static constexpr std::string_view Names[] = {"Void",
                                                 "MinDamage",
                                                 "MaxDamage",
                                                 "Blacksmith",
                                                 "Luck",
                                                 "Trading",
                                                 "Autoswing",
                                                 "SoftReset",
                                                 "BookWorm",
                                                 "TotalUpgrades",
                                                 "UnlockedAllHeadItems",
                                                 "UnlockedAllFacialHairItems",
                                                 "UnlockedAllTorsoItems",
                                                 "UnlockedAllArmsItems",
                                                 "UnlockedAllPantsItems",
                                                 "UnlockedAllFeetItems"};
    return Names;
}

// `Luck` is 3 here but 4 among the achievements, so convert between the two by name and not by a
// cast.
std::span<const std::string_view> EnumNames(UpgradeType) {
    static constexpr std::string_view Names[] = {"Fitness",    "MinDamage", "MaxDamage", "Luck",
                                                 "Blacksmith", "Health",    "Trading"};
    return Names;
}

// With a single name only 0 is defined, and `ValuesOf` gives a list of one.
std::span<const std::string_view> EnumNames(CompanionType) {
    static constexpr std::string_view Names[] = {"Drone"};
    return Names;
}

}  // namespace scrapline
