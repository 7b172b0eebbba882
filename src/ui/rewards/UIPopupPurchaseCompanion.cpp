/*
 * Counts ads towards a companion and marks it as purchased when the count reaches the setting.
 * Setup chooses the companion and opens the popup. ShowAd earns credit either at once, when the
 * ads manager returns true, or later through the AD_Watched event. Both ways meet in OnAdWatched,
 * which raises the count in the save and then redraws or calls OnBuy.
 */
#include "ui/rewards/UIPopupPurchaseCompanion.h"

#include "core/utility/Misc.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdsManager.h"
#include "ui/rewards/UIButtonCompanions.h"

namespace scrapline {
namespace {

CompanionSaveData* FindRecord(CompanionType type) {
    return FindFirst(Saved().companionsSaveData, &CompanionSaveData::companionType, type);
}

CompanionSaveData& FindOrAddRecord(CompanionType type) {
    CompanionSaveData* record = FindRecord(type);
    // The result refers into the save's own list, so writing through it changes the save.
    return record != nullptr ? *record : Saved().companionsSaveData.emplace_back(CompanionSaveData{type});
}

}  // namespace

void UIPopupPurchaseCompanion::Setup(CompanionType type) {
    // Set before UpdateData, which looks up the record of this type.
    companionType = type;
    UpdateData();
    Show();
}

void UIPopupPurchaseCompanion::ShowAd() {
    // Ownership is checked first, so a companion that is already owned costs no skipit or ad.
    if (!UIButtonCompanions::IsPurchased(companionType) &&
        AdsManager::Instance->SpendSkipitOrShowAd(AdType::BuyCompanionDrone)) {
        OnAdWatched(AdType::BuyCompanionDrone);
    }
}

void UIPopupPurchaseCompanion::OnBuy() {
    FindOrAddRecord(companionType).purchased = true;
    // Follows the change to the record, since the buttons hide themselves by reading it.
    GameManager::Instance->uiButtonCompanions->UpdateData();
    Close();
}

void UIPopupPurchaseCompanion::OnEnable() {
    _events.Listen(EventManagerEnum::AD_Loaded, &UIPopupPurchaseCompanion::OnAdLoaded);
    _events.Listen(EventManagerEnum::AD_Watched, &UIPopupPurchaseCompanion::OnAdWatched);
}

void UIPopupPurchaseCompanion::OnDisable() {
    _events.Clear();
}

void UIPopupPurchaseCompanion::UpdateData() {
    const bool canPay = AdsManager::Instance->CanTakeOffer();
    freeIconSkip->SetActive(AdsManager::HasSkipit());
    adIcon->SetActive(canPay);
    buyButton->SetInteractable(canPay);
    // Only looks, so opening the popup adds no record; a missing one reads as 0 ads watched.
    const CompanionSaveData* record = FindRecord(companionType);
    buttonText->SetText(Translate("drone.ads_to_unlock", record != nullptr ? record->watchedAds : 0,
                                  Settings().watchAdsForCompanionUnlock));
}

void UIPopupPurchaseCompanion::OnAdLoaded(AdType /*adType*/) {
    UpdateData();
}

void UIPopupPurchaseCompanion::OnAdWatched(AdType adType) {
    // The event carries the kind of ad, and those of other offers must not count here.
    if (adType != AdType::BuyCompanionDrone) {
        return;
    }
    int& watchedAds = FindOrAddRecord(companionType).watchedAds;
    Increment(watchedAds);
    // With 3 ads required, the first and second redraw the count and the third unlocks the
    // companion.
    if (watchedAds < Settings().watchAdsForCompanionUnlock) {
        UpdateData();
    } else {
        OnBuy();
    }
}

}  // namespace scrapline
