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
    if (!AdsManager::Instance->CanTakeOffer()) {
        return;
    }
    _rewardData = rewardData;
    amount->SetText(NumberHelper::ReturnFormattedNumber(rewardData.amount, MagnitudeNameSize));
    iconSoft->SetActive(rewardData.rewardType == RewardType::Soft);
    iconGems->SetActive(rewardData.rewardType == RewardType::Gems);
    Present(time);
}

}  // namespace scrapline
