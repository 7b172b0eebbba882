#pragma once

#include "services/ads/UIAdOffer.h"

namespace scrapline {

class Image;

// The offer of a fixed sum of coins or gems.
class UIAdBasic : public UIAdOffer {
public:
    void Setup(const RewardData& rewardData, float time);

    Required<SceneObject> iconSoft{this, "iconSoft"};
    Required<SceneObject> iconGems{this, "iconGems"};
    Handle<SceneObject> iconAd;
    Handle<Image> icon;
    Handle<Label> timerText;
    Handle<Image> timerFill;

private:
    void OnEnable() override;
    void WriteAmount();
};

}  // namespace scrapline
