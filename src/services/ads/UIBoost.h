#pragma once

#include <optional>

#include "data/SettingsData.h"
#include "services/ads/UITeaser.h"
#include "ui/rewards/RewardData.h"

namespace scrapline {

class Image;
class Label;

// A card that shows a coin or damage multiplier and counts its time down. It grants nothing.
class UIBoost : public UITeaser {
public:
    void Setup(scrapline::RewardType rewardType, const std::optional<scrapline::MultiplierData>& multiplierData);
    // The player cannot dismiss it.
    void Close() {}

    [[nodiscard]] scrapline::RewardType RewardType() const { return _rewardType; }
    [[nodiscard]] const scrapline::MultiplierData& MultiplierData() const { return _multiplierData; }

    Required<SceneObject> stateDamage{this, "stateDamage"};
    Required<SceneObject> stateIncome{this, "stateIncome"};
    Required<Label> textDamage{this, "textDamage"};
    Required<Label> textIncome{this, "textIncome"};
    Required<Label> timerText{this, "timerText"};
    Required<Image> timerFill{this, "timerFill"};

private:
    void Update() override;

    scrapline::RewardType _rewardType = scrapline::RewardType::Coins2x;
    scrapline::MultiplierData _multiplierData;
    float _timer = 0.0F;
};

}  // namespace scrapline
