/*
 * Books coins and gems in the save, shows a reward or an item, and pays the booked total into the
 * wallet on a claim. Setup books and saves before any claim, so an unclaimed reward stays on
 * record. At most one of _rewardData and _customizeItem is set, and Claim goes by it. ShowBooked
 * brings back what is still unclaimed, gems first. Multipliers are only displayed here, not
 * applied.
 */
#include "ui/rewards/UIPopupReward.h"

#include <utility>

#include "core/events/EventBroker.h"
#include "core/text/NumberHelper.h"
#include "core/utility/IconManager.h"
#include "core/utility/Misc.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"

namespace scrapline {
namespace {

constexpr double SecondsPerHour = 3600.0;

// Wheel winnings share the booked total and the wallet of ordinary coins; IsGems does the same for
// gems.
bool IsCoins(const RewardData& reward) {
    return reward.rewardType == RewardType::Soft || reward.rewardType == RewardType::WheelCoins;
}

bool IsGems(const RewardData& reward) {
    return reward.rewardType == RewardType::Gems || reward.rewardType == RewardType::WheelGems;
}

}  // namespace

void UIPopupReward::Setup(const RewardData& rewardData) {
    SaveData& save = Saved();
    // Booking comes before Present, which prints the total: 200 left over and 50 new show as 250.
    if (IsCoins(rewardData)) {
        save.unclaimedSoftAmount += rewardData.amount;
    } else if (IsGems(rewardData)) {
        save.unclaimedGemsAmount += rewardData.amount;
    }
    Present(rewardData);
    if (IsCoins(rewardData) || IsGems(rewardData)) {
        DataManager::Instance->Save();
    }
}

void UIPopupReward::Setup(const CustomizeItem& item) {
    // Dropped so that Present does not take an earlier reward for the one on show.
    _rewardData.reset();
    _customizeItem = item;
    textDescription->SetText(Translate(item.description, item.bonusAmount));
    Fill(IconManager::Instance->GetItemIcon(item.id), Translate(item.title), "items.close");
    Present();
}

bool UIPopupReward::ShowBooked() {
    const SaveData& save = Saved();
    // False means that nothing was presented, either because a reward is already up or because
    // none is booked.
    if (IsOpen()) {
        return false;
    }
    if (save.unclaimedGemsAmount > 0.0) {
        // Goes through Present and not Setup, because the amount is already booked and Setup would
        // add it a second time.
        Present(RewardData{.rewardType = RewardType::Gems, .amount = save.unclaimedGemsAmount});
    } else if (save.unclaimedSoftAmount > 0.0) {
        Present(RewardData{.rewardType = RewardType::Soft, .amount = save.unclaimedSoftAmount});
    } else {
        return false;
    }
    return true;
}

void UIPopupReward::Claim() {
    // An item has nothing to pay out, so the booked totals stay as they are.
    if (_customizeItem) {
        Close();
        return;
    }
    // The reward and its booked total are both emptied as they are read, so a second call pays
    // nothing.
    if (const auto shown = std::exchange(_rewardData, std::nullopt)) {
        if (IsCoins(*shown)) {
            // Pays the whole total and not the amount of the shown reward, to match the number on
            // the popup.
            WalletManager::Instance->AddSoft(std::exchange(Saved().unclaimedSoftAmount, 0.0));
        } else if (IsGems(*shown)) {
            WalletManager::Instance->AddGems(std::exchange(Saved().unclaimedGemsAmount, 0.0));
        }
    }
    claimButton->SetActive(false);
    Close();
}

void UIPopupReward::Hide() {
    // Listeners run before the base class hides the popup.
    EventBroker::ExecuteEvent(EventManagerEnum::REWARD_POPUP_CLOSED);
    UIPopup::Hide();
}

void UIPopupReward::OnDisable() {
    // Forgets only what was on show. If it was not claimed, its total is still in the save for
    // ShowBooked.
    _rewardData.reset();
    _customizeItem.reset();
}

Sprite UIPopupReward::IconAt(int index) const {
    // An index without an entry gives an empty sprite.
    const Sprite* picture = EntryAt(icons, index);
    return picture != nullptr ? *picture : Sprite();
}

void UIPopupReward::Fill(Sprite picture, const std::string& headline, std::string_view buttonKey) {
    icon->sprite = picture;
    text->SetText(headline);
    claimButtonText->SetText(Translate(buttonKey));
}

// Coins and gems show what is booked of their kind: this reward and any that it joins.
void UIPopupReward::Present(const RewardData& rewardData) {
    _rewardData = rewardData;
    _customizeItem.reset();
    const SaveData& save = Saved();
    textDescription->SetText(Translate(IsGems(rewardData) ? "rewardpopup.gems" : "rewardpopup.coins"));
    // For multipliers the amount is in seconds, so 7200 becomes 2 hours; the coin and gem branches
    // print their totals instead.
    const std::string hours =
        Translate("rewardpopup.hours", NumberHelper::ReturnFormattedNumber(rewardData.amount / SecondsPerHour));
    if (IsCoins(rewardData)) {
        Fill(IconAt(CoinsIcon), NumberHelper::ReturnFormattedNumber(save.unclaimedSoftAmount),
             "rewardpopup.button.claim");
    } else if (IsGems(rewardData)) {
        Fill(IconAt(GemsIcon), NumberHelper::ReturnFormattedNumber(save.unclaimedGemsAmount),
             "rewardpopup.button.claim");
    } else if (rewardData.rewardType == RewardType::Coins2x) {
        Fill(IconAt(CoinMultiplierIcon), hours, "rewardpopup.button.coins_2x");
    } else if (rewardData.rewardType == RewardType::Damage2x) {
        Fill(IconAt(DamageMultiplierIcon), hours, "rewardpopup.button.damage_2x");
    }
    Present();
}

// The callers settle _rewardData and _customizeItem first, because the check below reads what is
// on show.
void UIPopupReward::Present() {
    claimButton->SetActive(true);
    Show();
    // What this one does not pay waits for its turn.
    const SaveData& save = Saved();
    const bool showsCoins = _rewardData && IsCoins(*_rewardData);
    const bool showsGems = _rewardData && IsGems(*_rewardData);
    // Coins on show with gems also booked ask for another turn; coins alone do not, since the
    // claim pays them all. An item covers neither kind, so anything booked asks for one.
    if ((save.unclaimedSoftAmount > 0.0 && !showsCoins) || (save.unclaimedGemsAmount > 0.0 && !showsGems)) {
        GameManager::Instance->ShowNextReward();
    }
}

}  // namespace scrapline
