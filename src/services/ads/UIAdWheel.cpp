#include "services/ads/UIAdWheel.h"

#include "core/text/NumberHelper.h"
#include "core/utility/Misc.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdsManager.h"

namespace scrapline {
namespace {

// The best segment of the coins wheel pays the whole share that was drawn.
constexpr double CoinsBaseShare = 0.25;

// The last of several lists is never drawn.
std::vector<int> DrawGems(const std::vector<std::vector<int>>& lists) {
    if (lists.empty()) {
        return {2, 1, 3, 1};
    }
    return lists[Random::Global().Index(lists.size() - 1)];
}

}  // namespace

void UIAdWheel::Setup(const RewardData& rewardData, float time) {
    if (!AdsManager::Instance->CanTakeOffer()) {
        return;
    }
    _rewardData = rewardData;
    if (!DrawSegments()) {
        return;
    }
    for (std::size_t i = 0; i < textMultipliers.size(); ++i) {
        textMultipliers[i]->SetText(Format(PaysCoins() ? "x{0}" : "{0}", _multipliers[i]));
    }
    Present(time);
    iconAd->SetActive(!AdsManager::HasSkipit());
    Spin();
}

void UIAdWheel::SetMultiplierIndex(int m) {
    const int* value = EntryAt(_multipliers, m);
    if (value == nullptr || IsLeaving()) {
        return;
    }
    multiplierIndex = m;
    _rewardData.amount = _amount * *value;
    WriteAmount();
}

void UIAdWheel::WatchAd() {
    if (!IsLeaving()) {
        animator->speed = 0.0F;
        UIAdOffer::WatchAd();
    }
}

// The animator that a press has stopped also plays the closing clip.
void UIAdWheel::CloseNoSound() {
    animator->speed = 1.0F;
    UIAdOffer::CloseNoSound();
}

// The animator starts over whenever the main screen comes back, and the reward must start over with it.
void UIAdWheel::OnEnable() {
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UIAdWheel::WriteAmount);
    UIAdOffer::OnEnable();
    Spin();
}

void UIAdWheel::WriteAmount() {
    amount->SetText(Translate(PaysCoins() ? "reward_wheel.coins" : "reward_wheel.gems",
                              NumberHelper::ReturnFormattedNumber(_rewardData.amount)));
}

void UIAdWheel::Spin() {
    SetMultiplierIndex(0);
    animator->speed = 1.0F;
}

bool UIAdWheel::DrawSegments() {
    const AdsSettingsData& settings = Settings().adSettings;
    if (PaysCoins()) {
        const auto coins = DrawCoins(settings.wheelCoinsRewardPercent, settings.wheelCoinsRewardRecordPercent);
        if (!coins) {
            return false;
        }
        _multipliers = {1, 2, 3, 4};
        _amount = *coins * CoinsBaseShare;
    } else {
        _multipliers = DrawGems(settings.wheelGemsReward);
        _amount = 1.0;
    }
    return _multipliers.size() >= textMultipliers.size();
}

}  // namespace scrapline
