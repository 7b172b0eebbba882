/*
 * Keeps a rewarded ad loaded, shows it on request and turns the ad service's callbacks into game
 * events and analytics. `ShowAd` remembers who asked, because the callbacks that follow do not
 * say, and that value goes out with the event when the reward arrives. Callbacks are subscribed
 * only once the service has initialised. After that, a hidden ad, an earned reward and a repeating
 * check all lead back to `LoadAd`, which does nothing while an ad is ready.
 */
#include "services/ads/AdsManager.h"

#include <array>

#include "core/audio/SoundManager.h"
#include "core/events/EventBroker.h"
#include "core/popups/PopupManager.h"
#include "core/utility/ComponentExtensions.h"
#include "data/Config.h"
#include "data/DataManager.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/AttributionService.h"
#include "platform/text/Format.h"
#include "progression/WalletManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/rewards/UIPopupReward.h"

namespace scrapline {
namespace {

constexpr double WatchdogPeriod = 3.0;
constexpr double SkipitsPerAd = 1.0;

// The names are in the order of the enum and are looked up by its value, so `Forge`, the third,
// gives "forge". A new kind of ad needs its name at the same position, and a missing one at the
// end makes `at` throw.
std::string AnalyticsName(AdType adType) {
    constexpr std::array names{"basic", "welcomeback", "forge", "cauldron", "continueplaying", "buycompaniondrone"};
    return names.at(static_cast<std::size_t>(adType));
}

std::string AnalyticsName(AdState state) {
    constexpr std::array names{"none", "loaded", "watched", "closed", "failedtoload", "failedtoshow"};
    return names.at(static_cast<std::size_t>(state));
}

}  // namespace

bool AdsManager::IsAvailable() const {
    return Platform().ads.IsRewardedAdReady(Config::GetRewardedAdUnit());
}

void AdsManager::ShowAd(AdType adType) {
    // Leaves before anything is muted or remembered, since no callback would follow to undo it.
    if (!IsAvailable()) {
        return;
    }
    _isWatching = true;
    _adType = adType;
    // The time spent on the ad is no time away, unless it falls within an absence that is still to be paid.
    DataManager::Instance->MarkPresent();
    SoundManager::Instance->MuteAll();
    Platform().ads.ShowRewardedAd(Config::GetRewardedAdUnit());
}

void AdsManager::GiveReward(const RewardData& rewardData) {
    PopupManager::Instance->rewardPopup->Setup(rewardData);
}

bool AdsManager::HasSkipit() {
    return WalletManager::Instance->HasHard(SkipitsPerAd);
}

bool AdsManager::SpendSkipitOrShowAd(AdType adType) {
    // The skipit is tried first, even when an ad is ready. False does not promise that an ad is on
    // screen, because `ShowAd` may have found none.
    if (HasSkipit()) {
        WalletManager::Instance->SpendHard(SkipitsPerAd);
        return true;
    }
    ShowAd(adType);
    return false;
}

EventManagerEnum AdsManager::GetEventBrokerEventForState(AdState state) {
    // Relies on the `AD_` events following `AD_None` in the same order as `AdState`. `Watched` has
    // the value 2 and becomes the second event after `AD_None`. A value outside the range falls
    // back to `AD_None`.
    const bool known = state > AdState::None && state <= AdState::FailedToShow;
    const int offset = known ? static_cast<int>(state) : 0;
    return static_cast<EventManagerEnum>(static_cast<int>(EventManagerEnum::AD_None) + offset);
}

void AdsManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void AdsManager::Start() {
    AdService& ads = Platform().ads;
    // Registered before `Initialize` is called, so that even an immediate answer is heard.
    _initialized = ads.OnInitialized([this] { OnInitialized(); });
    ads.SetExtraParameter("disable_all_logs", "true");
    ads.Initialize();
}

void AdsManager::OnDestroy() {
    // The callbacks hold `this`, so both subscriptions are dropped before the object goes.
    _initialized.reset();
    _callbacks.reset();
}

void AdsManager::OnInitialized() {
    // One answer is enough. A second would subscribe every callback again and start another
    // watchdog.
    _initialized.reset();
    _callbacks = Platform().ads.Subscribe({
        .loaded = [this](const auto&...) { OnRewardedAdLoadedEvent(); },
        .loadFailed = [this](const auto&...) { OnRewardedAdLoadFailedEvent(); },
        .displayed = [this](const auto&...) { OnRewardedAdDisplayedEvent(); },
        .clicked = [this](const auto&...) { OnRewardedAdClickedEvent(); },
        .revenuePaid = [this](const auto& unit, const auto& info) { OnRewardedAdRevenuePaidEvent(unit, info); },
        .hidden = [this](const auto&...) { OnRewardedAdHiddenEvent(); },
        .displayFailed = [this](const auto&...) { OnRewardedAdFailedToDisplayEvent(); },
        .rewardReceived = [this](const auto&...) { OnRewardedAdReceivedRewardEvent(); },
    });
    LoadAd();
    StartRoutine(CheckForAds());
}

Routine AdsManager::CheckForAds() {
    // This wait comes on top of the one in the loop, so the first check is 6 s after
    // initialisation and the later ones are 3 s apart. The first load thus gets extra time to
    // finish.
    co_await Wait{WatchdogPeriod};
    while (true) {
        co_await Wait{WatchdogPeriod};
        LoadAd();
    }
}

void AdsManager::LoadAd() {
    // With no ad ready, none is being watched as far as callers are concerned. This is also the
    // only place where `_isWatching` is cleared.
    if (!IsAvailable()) {
        _isWatching = false;
        Platform().ads.LoadRewardedAd(Config::GetRewardedAdUnit());
    }
}

void AdsManager::HandleAd(AdState state) {
    _state = state;
    AnalyticsManager& analytics = *AnalyticsManager::Instance;
    // A watched ad is logged twice, once under a common name with its kind as a detail and once
    // under a name of its own, such as "watch_ad_forge". The next ad is requested before listeners
    // hear of the reward.
    if (state == AdState::Watched) {
        analytics.LogEvent("watch_ad", AnalyticsName(_adType), 1.0);
        analytics.LogEvent("watch_ad_" + AnalyticsName(_adType));
        LoadAd();
    }
    EventBroker::ExecuteEvent(GetEventBrokerEventForState(_state), _adType);
    analytics.LogEvent("ad_" + AnalyticsName(state));
}

void AdsManager::OnRewardedAdLoadedEvent() {
    HandleAd(AdState::Loaded);
}

void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) {
    const std::string platform = Platform().ads.Name();
    // Written as a negation so that a revenue that is not a number is turned away along with zero
    // and negative ones.
    if (!(info.revenue > 0.0)) {
        Log::Warning("Ignoring invalid {} ad revenue: {}", platform, FormatValue(info.revenue));
        return;
    }
    AnalyticsManager::Instance->SendStats("&type=watched_ad&currency=USD&revenue=" + FormatValue(info.revenue));
    Platform().attribution.ReportAdRevenue({.platform = platform,
                                            .currency = "USD",
                                            .revenue = info.revenue,
                                            .networkName = info.networkName,
                                            .adType = info.adFormat,
                                            .adUnitId = unit,
                                            .placementName = info.placement,
                                            .placementId = info.networkPlacement,
                                            .precision = info.revenuePrecision});
}

void AdsManager::OnRewardedAdHiddenEvent() {
    // Closing an ad pays nothing. The reward has its own callback, so an ad that is left early
    // only brings the sound check and the next load.
    SoundManager::Instance->CheckSounds();
    LoadAd();
}

// The service never hides an ad that it could not show, and the sound is already off.
void AdsManager::OnRewardedAdFailedToDisplayEvent() {
    OnRewardedAdHiddenEvent();
}

void AdsManager::OnRewardedAdReceivedRewardEvent() {
    HandleAd(AdState::Watched);
}

}  // namespace scrapline
