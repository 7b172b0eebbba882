/*
 * Shows the coins earned while away or by a time warp, and passes them on to the reward dialog,
 * plain or doubled. Setup fills the texts and opens the dialog. Claim pays at once, whereas ShowAd
 * pays either at once or later, through the AD_Watched event. All of these ways end in HandOver,
 * where one flag lets a single payment through for each Setup.
 */
#include "ui/rewards/UIPopupWelcomeBack.h"

#include <algorithm>
#include <utility>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "data/PrestigeUpgradeId.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/ads/AdsManager.h"
#include "ui/rewards/UIPopupReward.h"

namespace scrapline {
namespace {

constexpr float SecondsPerHour = 3600.0F;
constexpr float MinutesPerHour = 60.0F;
constexpr double AdFactor = 2.0;

std::string CoinsText(double coins) {
    return Translate("idle_reward.number_format", NumberHelper::ReturnFormattedNumber(coins));
}

std::string HoursText(float hours) {
    return FormatValue(hours, "0.##");
}

// The limit is summed in hours from three units: a base of 2 hours, 1800 bonus seconds and 30
// bonus minutes make 2 + 0.5 + 0.5 = 3, so five hours away read as 3 of 3.
std::string TimeAwayText(float hours) {
    const float bonusSeconds = Saved().idleTimeBonus;
    const auto bonusMinutes =
        static_cast<float>(PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::IdleReward));
    const float limit = Settings().idleInitialTime + bonusSeconds / SecondsPerHour + bonusMinutes / MinutesPerHour;
    return Translate(bonusSeconds > 0.0F ? "idle_reward.time_offline_bonus" : "idle_reward.time_offline",
                     HoursText(std::min(hours, limit)), HoursText(limit));
}

}  // namespace

void UIPopupWelcomeBack::Setup(double idleReward, float totalSeconds, bool multiplier) {
    // Going on would replace coins still on offer and clear the flag that stops a second payment.
    if (IsActive()) {
        return;
    }
    reward = idleReward;
    _claimed = false;
    textReward->SetText(CoinsText(reward));
    textBasicReward->SetText(CoinsText(reward));
    textDoubleReward->SetText(CoinsText(AdFactor * reward));
    titleText->SetText(Translate(multiplier ? "idle_reward.multiplier_warp_title" : "idle_reward.welcome_back_title"));
    // A time warp pays for all its hours, whatever the limit on time away.
    const float hours = totalSeconds / SecondsPerHour;
    idleText->SetText(multiplier ? Translate("idle_reward.time_warped", HoursText(hours)) : TimeAwayText(hours));
    UpdateOffer();
    Show();
}

void UIPopupWelcomeBack::Claim() {
    HandOver(reward);
}

void UIPopupWelcomeBack::ShowAd() {
    // A true result is paid here at once; otherwise the coins wait for the AD_Watched event.
    if (!_claimed && AdsManager::Instance->SpendSkipitOrShowAd(AdType::Welcomeback)) {
        OnAdWatched(AdType::Welcomeback);
    }
}

void UIPopupWelcomeBack::OnEnable() {
    _events.Listen(EventManagerEnum::AD_Loaded, &UIPopupWelcomeBack::OnAdLoaded);
    _events.Listen(EventManagerEnum::AD_Watched, &UIPopupWelcomeBack::OnAdWatched);
}

void UIPopupWelcomeBack::OnDisable() {
    _events.Clear();
}

void UIPopupWelcomeBack::UpdateOffer() {
    iconSkip->SetActive(AdsManager::HasSkipit());
    buttonAdReward->SetActive(AdsManager::Instance->CanTakeOffer());
}

void UIPopupWelcomeBack::OnAdLoaded(AdType /*adType*/) {
    UpdateOffer();
}

void UIPopupWelcomeBack::OnAdWatched(AdType adType) {
    // The event carries the kind of ad, and one watched for another offer must not pay here.
    if (adType == AdType::Welcomeback) {
        HandOver(AdFactor * reward);
    }
}

void UIPopupWelcomeBack::HandOver(double coins) {
    // Only the payment is guarded: a repeated call still plays the sound and closes.
    if (!std::exchange(_claimed, true)) {
        PopupManager::Instance->rewardPopup->Setup(
            RewardData{.rewardType = RewardType::Soft, .amount = coins, .welcomeBack = true});
    }
    SoundManager::Instance->UI_upgrades_click.Post(*this);
    Close();
}

}  // namespace scrapline
