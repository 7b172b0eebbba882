#pragma once

#include <vector>

#include "services/ads/UIAdOffer.h"

namespace scrapline {

// The offer whose reward changes as a wheel spins, until the player stops it by taking it.
class UIAdWheel : public UIAdOffer {
public:
    // Shows nothing when the configuration has too few values for this kind of wheel.
    void Setup(const RewardData& rewardData, float time);
    // The spin calls this as each segment comes under the pointer.
    void SetMultiplierIndex(int m);
    void WatchAd() override;
    void CloseNoSound() override;

    Required<SceneObject> iconAd{this, "iconAd"};
    std::vector<Handle<Label>> textMultipliers;
    int multiplierIndex = 0;

private:
    void OnEnable() override;

    [[nodiscard]] bool PaysCoins() const { return _rewardData.rewardType == RewardType::WheelCoins; }
    [[nodiscard]] bool DrawSegments();
    void Spin();
    void WriteAmount();

    std::vector<int> _multipliers;
    double _amount = 0.0;  // what a segment of 1 pays
};

}  // namespace scrapline
