#pragma once

#include <functional>
#include <string>

#include "platform/services/Subscribers.h"

namespace scrapline {

struct AdInfo {
    // In US dollars.
    double revenue = 0.0;
    std::string networkName;
    std::string adFormat;
    std::string placement;
    std::string networkPlacement;
    std::string revenuePrecision;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct RewardedAdCallbacks {
    std::function<void(const std::string& unit, const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const AdError&)> loadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> displayed;
    std::function<void(const std::string& unit, const AdInfo&)> clicked;
    std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& unit, const AdInfo&)> hidden;
    std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> rewardReceived;
};

// Rewarded video ads. A shown ad reports `displayed` or `displayFailed`; then `rewardReceived` if the player earned
// the reward, `revenuePaid` if it paid, and `hidden`. The app is paused while the ad is on screen.
class AdService {
public:
    virtual ~AdService() = default;

    // The mediation platform's name, for revenue reports.
    [[nodiscard]] virtual std::string Name() const = 0;

    [[nodiscard]] virtual ServiceSubscription OnInitialized(std::function<void()> handler) = 0;
    [[nodiscard]] virtual ServiceSubscription Subscribe(RewardedAdCallbacks callbacks) = 0;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Each call is answered by one initialised callback.
    virtual void Initialize() = 0;

    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;
};

}  // namespace scrapline
