/*
 * Turns a stat's position into its value by adding up the first entries of a table, and works out
 * the forge's price from the damage levels. The Luck, Fitness and Health lookups consult the saved
 * record besides their argument, so the same argument can give different results as the save
 * changes. Bonuses are applied separately by EffectiveValue, which returns its result without
 * touching the record.
 */
#include "progression/upgrades/UpgradeHelper.h"

#include "core/utility/Misc.h"
#include "data/GameData.h"
#include "data/Shortcuts.h"
#include "gameplay/player/PlayerHealth.h"
#include "platform/engine/Math.h"
#include "progression/clothing/CustomizeManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr double BaseLuck = 10.0;

// Returns how many entries to add up, so the table size itself is a valid result. The record
// decides whether an end applies: for the 25 Luck entries, a saved levelDiff of 25 gives 25 even
// if i is 26, while one of 24 lets i through.
int IndexInTable(UpgradeType type, std::size_t tableSize, int i) {
    const UpgradeSaveData* record = UpgradeHelper::GetUpgradeForType(type);
    const int standing = record != nullptr ? record->levelDiff : i;
    const auto size = static_cast<int>(tableSize);
    if (standing < 0) {
        return 0;
    }
    return standing >= size ? size : i;
}

// Adds up in the table's own type.
template <class Table>
double SumOfFirst(const Table& table, int count) {
    // The clamp is needed because IndexInTable can pass i on unchanged.
    const auto end = table.begin() + std::clamp(count, 0, static_cast<int>(table.size()));
    return std::accumulate(table.begin(), end, typename Table::value_type{});
}

double RaisedBy(BonusType bonus, double value) {
    const double percent = CustomizeManager::Instance->GetBonus(bonus);
    // A bonus of zero or less leaves the value as it is.
    return percent > 0.0 ? value * (1.0 + percent / 100.0) : value;
}

}  // namespace

std::span<const float> UpgradeHelper::fitnessLevelIncreases() {
    return Settings().autoSwingUpgrades;
}

std::span<const float> UpgradeHelper::healthLevelIncreases() {
    return Settings().healthUpgrades;
}

UpgradeSaveData* UpgradeHelper::GetUpgradeForType(UpgradeType type) {
    return FindFirst(Saved().upgradeSaveData, &UpgradeSaveData::upgradeType, type);
}

UpgradeSaveData& UpgradeHelper::Record(UpgradeType type) {
    UpgradeSaveData* record = GetUpgradeForType(type);
    if (record == nullptr) {
        throw std::logic_error("The save has no record of the upgrade " + std::string(NameOf(type)));
    }
    return *record;
}

double UpgradeHelper::GetLuckValueForIndex(int i) {
    // An index of 3 gives 10 + 2 + 2 + 2 = 16, provided the record is inside the table.
    return BaseLuck + SumOfFirst(luckLevelIncreases, GetIndexForLuckLevels(i));
}

double UpgradeHelper::GetFitnessValueForIndex(int i) {
    return SumOfFirst(fitnessLevelIncreases(), GetIndexForFitnessLevels(i));
}

double UpgradeHelper::GetHealthValueForIndex(int i) {
    return SumOfFirst(healthLevelIncreases(), GetIndexForHealthLevels(i));
}

int UpgradeHelper::GetIndexForLuckLevels(int i) {
    return IndexInTable(UpgradeType::Luck, luckLevelIncreases.size(), i);
}

int UpgradeHelper::GetIndexForFitnessLevels(int i) {
    return IndexInTable(UpgradeType::Fitness, fitnessLevelIncreases().size(), i);
}

int UpgradeHelper::GetIndexForHealthLevels(int i) {
    return IndexInTable(UpgradeType::Health, healthLevelIncreases().size(), i);
}

int UpgradeHelper::GetIndexForBlacksmithLevels(int i) {
    // Depends on the argument alone, unlike the three lookups above.
    return std::clamp(i, 0, static_cast<int>(blacksmithListLevels.size()));
}

double UpgradeHelper::GetBlacksmithBaseForMinMaxLevel(int level) {
    // Level 13 has 12 levels passed, so it takes entry 2 and one decade: 40 * 10 = 400.
    const int passed = std::max(level, 1) - 1;
    const int decades = passed / 10;
    return blacksmithLevelIncreases.at(static_cast<std::size_t>(passed % 10)) * std::pow(10.0, decades);
}

double UpgradeHelper::GetForgeCost(int levelDiff) {
    int damageLevel = 0;
    for (const UpgradeType type : {UpgradeType::MinDamage, UpgradeType::MaxDamage}) {
        if (const UpgradeSaveData* record = GetUpgradeForType(type)) {
            // The higher of the two damage levels counts, and a missing record leaves it at 0.
            damageLevel = std::max(damageLevel, record->level);
        }
    }
    const double base = GetBlacksmithBaseForMinMaxLevel(SaturatingAdd(damageLevel, 1));
    const auto steps = static_cast<std::size_t>(GetIndexForBlacksmithLevels(levelDiff));
    double price = base;
    for (const double share : std::span(blacksmithListLevels).first(steps)) {
        // Each share is taken of the base, not of the growing price, and rounded by itself: a base
        // of 24 with two steps gives 24 + 9 + 10 = 43.
        price += RoundToEven(base * share);
    }
    return price;
}

double UpgradeHelper::EffectiveValue(UpgradeType type, double value) {
    switch (type) {
        case UpgradeType::Fitness:
            // The clothing bonus is added as a flat amount here, whereas for damage it is a
            // percentage.
            return CustomizeManager::Instance->GetBonus(BonusType::AutoSwingIncrease) +
                   value * Settings().autoSwingMultiplicator;
        case UpgradeType::MinDamage:
            return RaisedBy(BonusType::MinDamageIncrease, value);
        case UpgradeType::MaxDamage:
            return RaisedBy(BonusType::MaxDamageIncrease, value);
        case UpgradeType::Health:
            return PlayerHealth::MaxWith(value);
        default:
            return value;
    }
}

}  // namespace scrapline
