#include "ui/rewards/UIPopupReward.h"

#include <utility>

#include "core/events/EventBroker.h"
#include "core/text/NumberHelper.h"
#include "core/utility/IconManager.h"
#include "core/utility/Misc.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"

namespace scrapline {
namespace {

constexpr double SecondsPerHour = 3600.0;

bool IsCoins(const RewardData& reward) {
    return reward.rewardType == RewardType::Soft || reward.rewardType == RewardType::WheelCoins;
}

bool IsGems(const RewardData& reward) {
    return reward.rewardType == RewardType::Gems || reward.rewardType == RewardType::WheelGems;
}

}  // namespace

void UIPopupReward::Setup(const RewardData& rewardData) {
    SettleGems();
    _rewardData = rewardData;
    _customizeItem.reset();
    textDescription->SetText(Translate(IsGems(rewardData) ? "rewardpopup.gems" : "rewardpopup.coins"));
    const std::string sum = NumberHelper::ReturnFormattedNumber(rewardData.amount);
    const std::string hours =
        Translate("rewardpopup.hours", NumberHelper::ReturnFormattedNumber(rewardData.amount / SecondsPerHour));
    if (IsCoins(rewardData)) {
        Saved().unclaimedSoftAmount += rewardData.amount;
        Fill(IconAt(CoinsIcon), sum, "rewardpopup.button.claim");
    } else if (IsGems(rewardData)) {
        Fill(IconAt(GemsIcon), sum, "rewardpopup.button.claim");
    } else if (rewardData.rewardType == RewardType::Coins2x) {
        Fill(IconAt(CoinMultiplierIcon), hours, "rewardpopup.button.coins_2x");
    } else if (rewardData.rewardType == RewardType::Damage2x) {
        Fill(IconAt(DamageMultiplierIcon), hours, "rewardpopup.button.damage_2x");
    }
    Present();
}

void UIPopupReward::Setup(const CustomizeItem& item) {
    SettleGems();
    _customizeItem = item;
    textDescription->SetText(Translate(item.description, item.bonusAmount));
    Fill(IconManager::Instance->GetItemIcon(item.id), Translate(item.title), "items.close");
    Present();
}

void UIPopupReward::Claim() {
    if (_customizeItem) {
        Close();
        return;
    }
    if (_rewardData && IsCoins(*_rewardData)) {
        WalletManager::Instance->AddSoft(std::exchange(Saved().unclaimedSoftAmount, 0.0));
    }
    SettleGems();
    claimButton->SetActive(false);
    Close();
}

void UIPopupReward::Hide() {
    EventBroker::ExecuteEvent(EventManagerEnum::REWARD_POPUP_CLOSED);
    UIPopup::Hide();
}

void UIPopupReward::OnDisable() {
    _rewardData.reset();
    _customizeItem.reset();
}

Sprite UIPopupReward::IconAt(int index) const {
    const Sprite* picture = EntryAt(icons, index);
    return picture != nullptr ? *picture : Sprite();
}

void UIPopupReward::Fill(Sprite picture, const std::string& headline, std::string_view buttonKey) {
    icon->sprite = picture;
    text->SetText(headline);
    claimButtonText->SetText(Translate(buttonKey));
}

void UIPopupReward::Present() {
    claimButton->SetActive(true);
    Show();
}

// Ends the reward on show. Gems are booked nowhere, so they are paid even when another reward takes their place.
void UIPopupReward::SettleGems() {
    if (const auto shown = std::exchange(_rewardData, std::nullopt); shown && IsGems(*shown)) {
        WalletManager::Instance->AddGems(shown->amount);
    }
}

}  // namespace scrapline
