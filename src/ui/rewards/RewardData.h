#pragma once

namespace scrapline {

enum class RewardType {
    Soft,
    Hard,
    Coins2x,
    Damage2x,
    Cauldron,
    FreeUpgrades,
    MaxIdleTime = 7,
    Gems,
    WheelCoins,
    WheelGems
};

// A reward on its way to the reward dialog.
struct RewardData {
    RewardType rewardType = RewardType::Soft;
    double amount = 0.0;  // coins, gems, or a multiplier's seconds
    bool claimedAll = false;
    bool welcomeBack = false;
};

}  // namespace scrapline
