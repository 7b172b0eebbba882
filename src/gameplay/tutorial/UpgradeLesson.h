#pragma once

#include "data/Enums.h"

#include <optional>
#include <string_view>

namespace scrapline {

// The shopping list of the tutorial's third step: three levels each of MaxDamage, Blacksmith and Luck, in that order.
class UpgradeLesson {
public:
    [[nodiscard]] static bool IsRunning();
    // The first stat that still lacks a level, if any does.
    [[nodiscard]] static std::optional<UpgradeType> NextStat();
    [[nodiscard]] static bool StillWants(UpgradeType stat);
    // The translation key of the advice that goes with a stat on the list.
    [[nodiscard]] static std::string_view AdviceKey(UpgradeType stat);
};

}  // namespace scrapline
