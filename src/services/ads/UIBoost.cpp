/*
 * Shows a running multiplier and the time it has left: `Setup` fills the card and starts the
 * count, and `Update` lowers it by each frame's time and redraws the text and the fill.
 */
#include "services/ads/UIBoost.h"

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UIBoost::Setup(scrapline::RewardType rewardType, const std::optional<scrapline::MultiplierData>& multiplierData) {
    if (!multiplierData) {
        return;
    }
    _rewardType = rewardType;
    _multiplierData = *multiplierData;
    stateDamage->SetActive(rewardType == scrapline::RewardType::Damage2x);
    stateIncome->SetActive(rewardType == scrapline::RewardType::Coins2x);
    const std::string factor = Format("x{0}", _multiplierData.modifier);
    textDamage->SetText(factor);
    textIncome->SetText(factor);
    Appear();
    _timer = _multiplierData.time;
}

void UIBoost::Update() {
    if (IsLeaving()) {
        return;
    }
    _timer -= Time::Delta();
    if (_timer < 0.0F) {
        CloseNoSound();
        return;
    }
    // The text rounds half to even, so 2.5 seconds left reads 2, while the fill keeps the exact
    // share: 15 of 60 seconds gives 0.25.
    timerText->SetText(FormatValue(ToInt(RoundToEven(_timer))));
    timerFill->fillAmount = _timer / _multiplierData.time;
}

}  // namespace scrapline
