/*
 * Imitates a rewarded ad's life with one state that goes from Empty through Loading, Ready and
 * Showing back to Empty. Load and show requests are answered through the callback queue, so no
 * subscriber is called from inside the request itself.
 */
#include "platform/desktop/local/LocalAds.h"

#include "platform/desktop/CallbackQueue.h"
#include "platform/desktop/local/SystemScreens.h"

namespace scrapline {
namespace {

AdInfo Placeholder() {
    return {.networkName = "Local", .adFormat = "rewarded"};
}

}  // namespace

ServiceSubscription LocalAds::OnInitialized(std::function<void()> handler) {
    return _initialized.Add({std::move(handler)});
}

ServiceSubscription LocalAds::Subscribe(RewardedAdCallbacks callbacks) {
    return _subscribers.Add(std::move(callbacks));
}

void LocalAds::Initialize() {
    _queue.Post([this] { _initialized.Notify(&InitializedCallback::handler); });
}

void LocalAds::LoadRewardedAd(const std::string& unit) {
    // The state is shared by all units, so a load for a second unit is ignored while another is
    // loading, ready or showing.
    if (_state != State::Empty) {
        return;
    }
    _state = State::Loading;
    _queue.Post([this, unit] {
        _state = State::Ready;
        _subscribers.Notify(&RewardedAdCallbacks::loaded, unit, Placeholder());
    });
}

void LocalAds::ShowRewardedAd(const std::string& unit) {
    if (_state != State::Ready) {
        _queue.Post([this, unit] {
            _subscribers.Notify(&RewardedAdCallbacks::displayFailed, unit, AdError{"No ad is ready"}, Placeholder());
        });
        return;
    }
    // Set at once and not in the callback, so that a second call before the queue runs fails to
    // display.
    _state = State::Showing;
    _queue.Post([this, unit] {
        _screens.ShowAd([this, unit](bool watched) { Finish(unit, watched); });
        _subscribers.Notify(&RewardedAdCallbacks::displayed, unit, Placeholder());
    });
}

void LocalAds::Finish(const std::string& unit, bool watched) {
    // Emptied before anyone is told, so that a subscriber can load the next ad from its callback.
    _state = State::Empty;
    if (watched) {
        _subscribers.Notify(&RewardedAdCallbacks::rewardReceived, unit, AdReward{"reward", 1}, Placeholder());
    }
    _subscribers.Notify(&RewardedAdCallbacks::hidden, unit, Placeholder());
}

}  // namespace scrapline
