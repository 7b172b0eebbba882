#pragma once

#include <string>

#include "core/events/EventManagerEnum.h"
#include "platform/engine/Component.h"
#include "platform/services/Subscribers.h"
#include "services/ads/AdType.h"

namespace scrapline {

struct AdInfo;
struct RewardData;

// The one door to rewarded ads. It keeps an ad loaded, shows it for whoever asks, and announces `AD_Loaded` and
// `AD_Watched`; the second is the only signal on which an ad pays.
//
// Every offer also takes a skipit in place of the ad, and a player who holds one never sees an ad.
class AdsManager : public Component {
public:
    static inline Handle<AdsManager> Instance;

    [[nodiscard]] bool IsAvailable() const;
    [[nodiscard]] bool IsWatching() const { return _isWatching; }
    // Does nothing when no ad is ready.
    void ShowAd(AdType adType);
    void GiveReward(const RewardData& rewardData);

    [[nodiscard]] static bool HasSkipit();
    // Whether an offer's button has anything to work with: an ad that is ready, or a skipit.
    [[nodiscard]] bool CanTakeOffer() const { return IsAvailable() || HasSkipit(); }
    // The press of an offer's button. True when a skipit has paid, and the caller must grant now; otherwise the grant
    // waits for `AD_Watched`.
    [[nodiscard]] bool SpendSkipitOrShowAd(AdType adType);

    [[nodiscard]] static EventManagerEnum GetEventBrokerEventForState(AdState state);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnInitialized();
    Routine CheckForAds();
    void LoadAd();
    void HandleAd(AdState state);

    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent() {}  // the watchdog tries again
    void OnRewardedAdDisplayedEvent() {}
    void OnRewardedAdClickedEvent() {}
    void OnRewardedAdRevenuePaidEvent(const std::string& unit, const AdInfo& info);
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdReceivedRewardEvent();

    ServiceSubscription _initialized;
    ServiceSubscription _callbacks;
    bool _isWatching = false;
    AdType _adType = AdType::Basic;
    AdState _state = AdState::None;
};

}  // namespace scrapline
