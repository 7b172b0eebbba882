#pragma once

#include "data/SaveData.h"

#include <array>
#include <span>

namespace scrapline {

// The value tables of the seven stats, and the lookups that turn a stat's saved record into its value.
class UpgradeHelper {
public:
    static constexpr std::array luckLevelIncreases{2, 2, 2, 2, 3, 2, 3, 3, 3, 3, 3, 4, 3,
                                                   4, 4, 4, 4, 4, 5, 5, 4, 5, 5, 6, 5};
    // The forge's base price, by the last digit of the damage level.
    static constexpr std::array blacksmithLevelIncreases{24.0, 32.0, 40.0, 48.0, 56.0, 64.0, 72.0, 80.0, 120.0, 160.0};
    // The steps of the forge's price, as shares of the base.
    static constexpr std::array blacksmithListLevels{0.3625, 0.425, 0.4875, 0.5375, 0.5875, 0.6625, 0.7,   0.775,
                                                     0.825,  0.875, 0.9375, 1.0,    1.05,   1.1125, 1.1625};
    [[nodiscard]] static std::span<const float> fitnessLevelIncreases();
    [[nodiscard]] static std::span<const float> healthLevelIncreases();

    // Null only before the save has been repaired.
    [[nodiscard]] static UpgradeSaveData* GetUpgradeForType(UpgradeType type);
    // The same, for callers that come after the repair. Throws when the record is missing.
    [[nodiscard]] static UpgradeSaveData& Record(UpgradeType type);

    [[nodiscard]] static double GetLuckValueForIndex(int i);
    [[nodiscard]] static double GetFitnessValueForIndex(int i);
    [[nodiscard]] static double GetHealthValueForIndex(int i);

    // These three go to the nearer end of the table once the stat's own record has left it.
    [[nodiscard]] static int GetIndexForLuckLevels(int i);
    [[nodiscard]] static int GetIndexForFitnessLevels(int i);
    [[nodiscard]] static int GetIndexForHealthLevels(int i);
    [[nodiscard]] static int GetIndexForBlacksmithLevels(int i);

    [[nodiscard]] static double GetBlacksmithBaseForMinMaxLevel(int level);
    [[nodiscard]] static double GetForgeCost(int levelDiff);

    // What a value of the stat comes to in play, with the clothing bonuses and the configuration's own share.
    [[nodiscard]] static double EffectiveValue(UpgradeType type, double value);
};

}  // namespace scrapline
