#pragma once

namespace scrapline {

// The save holds only a base value of the soldier's health. The Health upgrade and his clothes add the same amount to
// what he has and to what he can have.
struct PlayerHealth {
    [[nodiscard]] static double Current();
    [[nodiscard]] static double Max();
    // What he could have if the Health upgrade had this value.
    [[nodiscard]] static double MaxWith(double upgradeValue);
    // What the upgrade and the clothes add.
    [[nodiscard]] static double Extra();
    // Whether health is shown and blows take from it. In the opening fight it always is.
    [[nodiscard]] static bool IsAtStake();
    static void HealFully();
};

}  // namespace scrapline
