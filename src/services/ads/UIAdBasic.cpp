/*
 * Fills in an offer of coins or gems and leaves its countdown, its payment and its closing to the
 * base class.
 */
#include "services/ads/UIAdBasic.h"

#include "core/text/NumberHelper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdsManager.h"

namespace scrapline {
namespace {

constexpr int MagnitudeNameSize = 80;

}  // namespace

void UIAdBasic::Setup(const RewardData& rewardData, float time) {
    // Leaves before anything is changed, so the widget keeps its earlier content.
    if (!AdsManager::Instance->CanTakeOffer()) {
        return;
    }
    _rewardData = rewardData;
    WriteAmount();
    // A reward of another type would show neither icon.
    iconSoft->SetActive(rewardData.rewardType == RewardType::Soft);
    iconGems->SetActive(rewardData.rewardType == RewardType::Gems);
    Present(time);
}

void UIAdBasic::OnEnable() {
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UIAdBasic::WriteAmount);
    // The base class listens for the watched ad here, so without this call the offer would never
    // pay.
    UIAdOffer::OnEnable();
}

// The name of a large amount is in the player's language.
void UIAdBasic::WriteAmount() {
    amount->SetText(NumberHelper::ReturnFormattedNumber(_rewardData.amount, MagnitudeNameSize));
}

}  // namespace scrapline
