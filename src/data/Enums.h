/*
 * Gives the numbered kinds that content and save share, with generic helpers that check, name and
 * list them. The helpers reach their enumeration's names through the overloads of `EnumNames`, so
 * each type they are used with needs one. They also rely on values that count from 0 without gaps.
 * A number from a file can be cast first and tested with `IsDefined` afterwards, since an `enum
 * class` of this form can hold any `int`.
 */
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace scrapline {

// The enumerations of the configuration and the save. Both files store them by number, so values are only ever
// appended. The readers let an unknown number through only as the kind of a pack or of a multiplier.

enum class EnvironmentType { forest, tropic, desert, snow, empty };

enum class QuestType {
    NONE,
    KILL_ENEMIES,
    KILL_ENEMY,
    REACH_MAP_LEVEL,
    REACH_LUCK_LEVEL,
    REACH_MIN_DMG_LEVEL,
    REACH_MAX_DMG_LEVEL,
    REACH_TRADE_LEVEL,
    REACH_BLACKSMITH_LEVEL,
    REACH_AUTOSWING_LEVEL,
    SUCCESSFULLY_FORGE,
    EARN_COINS,
    USE_CHAINSAW,
    UPGRADE_MIN_DMG,
    UPGRADE_MAX_DMG,
    UPGRADE_TRADE,
    UPGRADE_BLACKSMITH,
    UPGRADE_LUCK,
    UPGRADE_AUTOSWING
};

enum class ItemCategory { Head, FacialHair, Torso, Arms, Pants, Feet };

enum class ItemName {
    None,
    RedBandana,
    HornHelmet,
    GreenBandana,
    SkiMask,
    GasMask,
    NoBeard,
    Stubble,
    FullBeard,
    CircleBeard,
    WalrusMustache,
    HorseshoeMustache,
    BulletproofVest,
    DistressedShirt,
    Wifebeater,
    SpikedArmor,
    ArmyShirt,
    FingerlessGloves,
    BlackGloves,
    BandageGloves,
    LeatherGloves,
    NavyGloves,
    GreenPants,
    MilitaryPants,
    RippedJeans,
    DistressedPants,
    BlackPants,
    GrayBoots,
    RedBoots,
    BrownBoots,
    BlackBoots,
    Slippers
};

enum class BonusType {
    CriticalDamageChance,
    CoinReward,
    AutoSwingIncrease,
    ForgeReduceCost,
    ShieldIgnore,
    CauldronFill,
    MinDamageIncrease,
    MaxDamageIncrease,
    UpgradeCostReduced,
    LuckIncrease,
    BetterTrade,
    HealthIncreased,
    LifeSteal,
    Armor
};

// Can hold a number that is not listed, so a choice by category needs an answer for the rest.
enum class InAppCategory { Premium, Gems, Elite, Skips, Coins };

enum class MultiplierType { Warp, Damage, Coins };

enum class AchievementType {
    Void,
    MinDamage,
    MaxDamage,
    Blacksmith,
    Luck,
    Trading,
    Autoswing,
    SoftReset,
    BookWorm,
    TotalUpgrades,
    UnlockedAllHeadItems,
    UnlockedAllFacialHairItems,
    UnlockedAllTorsoItems,
    UnlockedAllArmsItems,
    UnlockedAllPantsItems,
    UnlockedAllFeetItems
};

enum class UpgradeType { Fitness, MinDamage, MaxDamage, Luck, Blacksmith, Health, Trading };

enum class CompanionType { Drone };

// The names of an enumeration's values, by number. The argument only selects the enumeration.
[[nodiscard]] std::span<const std::string_view> EnumNames(EnvironmentType);
[[nodiscard]] std::span<const std::string_view> EnumNames(QuestType);
[[nodiscard]] std::span<const std::string_view> EnumNames(ItemCategory);
[[nodiscard]] std::span<const std::string_view> EnumNames(ItemName);
[[nodiscard]] std::span<const std::string_view> EnumNames(BonusType);
[[nodiscard]] std::span<const std::string_view> EnumNames(InAppCategory);
[[nodiscard]] std::span<const std::string_view> EnumNames(MultiplierType);
[[nodiscard]] std::span<const std::string_view> EnumNames(AchievementType);
[[nodiscard]] std::span<const std::string_view> EnumNames(UpgradeType);
[[nodiscard]] std::span<const std::string_view> EnumNames(CompanionType);

// One comparison covers both ends: a negative number becomes a huge one when cast to the unsigned
// `std::size_t`, so -1 fails just as a number past the last name does.
template <class Enum>
[[nodiscard]] bool IsDefined(Enum value) {
    return static_cast<std::size_t>(value) < EnumNames(value).size();
}

// An unknown number gives an empty view instead of an index past the end. The view points at
// static text and stays valid for the whole run.
template <class Enum>
[[nodiscard]] std::string_view NameOf(Enum value) {
    return IsDefined(value) ? EnumNames(value)[static_cast<std::size_t>(value)] : std::string_view();
}

// Builds a new list on each call, in the order of the numbers. `Enum{}` is the value 0 and serves
// only to select the overload.
template <class Enum>
[[nodiscard]] std::vector<Enum> ValuesOf() {
    std::vector<Enum> values;
    for (std::size_t number = 0; number < EnumNames(Enum{}).size(); ++number) {
        values.push_back(static_cast<Enum>(number));
    }
    return values;
}

}  // namespace scrapline
