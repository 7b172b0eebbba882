#pragma once

#include "platform/services/AdService.h"

namespace scrapline {

class CallbackQueue;
class SystemScreens;

// Plays a placeholder where an ad network would play a video. Loads always succeed, and nothing is earned.
class LocalAds final : public AdService {
public:
    LocalAds(CallbackQueue& queue, SystemScreens& screens) : _queue(queue), _screens(screens) {}

    [[nodiscard]] std::string Name() const override { return "Local"; }

    [[nodiscard]] ServiceSubscription OnInitialized(std::function<void()> handler) override;
    [[nodiscard]] ServiceSubscription Subscribe(RewardedAdCallbacks callbacks) override;

    // A placeholder has no settings and follows nobody.
    void SetExtraParameter(const std::string& /*key*/, const std::string& /*value*/) override {}
    void SetUserId(const std::string& /*userId*/) override {}
    void Initialize() override;

    [[nodiscard]] bool IsRewardedAdReady(const std::string& /*unit*/) const override { return _state == State::Ready; }
    void LoadRewardedAd(const std::string& unit) override;
    void ShowRewardedAd(const std::string& unit) override;

private:
    enum class State { Empty, Loading, Ready, Showing };

    struct InitializedCallback {
        std::function<void()> handler;
    };

    void Finish(const std::string& unit, bool watched);

    CallbackQueue& _queue;
    SystemScreens& _screens;
    Subscribers<InitializedCallback> _initialized;
    Subscribers<RewardedAdCallbacks> _subscribers;
    State _state = State::Empty;
};

}  // namespace scrapline
