/*
 * Waits a random time, and when the screen is free draws a kind of reward and asks one of two
 * widgets to offer it. The loop goes on until an offer is really up, then ends. Loaded data or a
 * closed teaser starts it again, with the settings read afresh.
 */
#include "services/ads/AdsController.h"

#include "core/utility/WeightedChanceExecutor.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "services/ads/AdsManager.h"
#include "services/ads/UIAdBasic.h"
#include "services/ads/UIAdWheel.h"

namespace scrapline {
namespace {

constexpr double LoopDelay = 1.0;
constexpr double OfferedGems = 2.0;

}  // namespace

void AdsController::StartAdTimer() {
    _settings = Settings().adSettings;
    // A loop that is still running is left alone, so repeated events never start a second one. It
    // picks up the new settings on its next round.
    if (!_running && _settings.present) {
        _running = StartRoutine(OfferLoop());
    }
}

void AdsController::HideAds() {
    adBasic->Hide();
    adWheel->Hide();
}

void AdsController::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &AdsController::StartAdTimer);
    _events.Listen(EventManagerEnum::AD_TEASER_CLOSE, &AdsController::StartAdTimer);
}

void AdsController::Start() {
    // The data may have been loaded before this component began to listen, in which case the event
    // will not come.
    if (IsDataLoaded()) {
        StartAdTimer();
    }
}

void AdsController::OnDisable() {
    _events.Clear();
}

Routine AdsController::OfferLoop() {
    co_await Wait{LoopDelay};
    _isActive = false;
    while (!_isActive) {
        co_await Wait{Random::Global().Between(_settings.minTimer, _settings.maxTimer)};
        if (MayShowOffer()) {
            ShowOffer(PickRewardType());
            // Asks the widgets instead of assuming success, because `ShowOffer` may show nothing.
            // The loop then waits for another random time.
            _isActive = IsOfferOnShow();
        }
    }
}

bool AdsController::IsOfferOnShow() const {
    return adBasic->IsActive() || adWheel->IsActive();
}

// An open dialog, the wardrobe among them, hides the offers' area.
bool AdsController::MayShowOffer() const {
    return !TutorialManager::Instance->TutorialMode() && !IsOfferOnShow() && adBasic->IsAreaOnShow() &&
           GameManager::Instance->AdsEnabled();
}

RewardType AdsController::PickRewardType() const {
    // An even draw between gems and coins, which stands if the weighted draw below runs none of
    // its actions.
    RewardType picked = Random::Global().Between(0, 1) == 0 ? RewardType::Gems : RewardType::Soft;
    const auto option = [&picked](RewardType rewardType, float weight) {
        return WeightedChanceParam{[&picked, rewardType] { picked = rewardType; }, weight};
    };
    // Each action writes to the local `picked`, so the draw has to be executed before the function
    // returns.
    WeightedChanceExecutor(
        {option(RewardType::Gems, _settings.chanceCoins), option(RewardType::Soft, _settings.chanceCoins),
         option(RewardType::Coins2x, _settings.chanceIncome), option(RewardType::Damage2x, _settings.chanceDamage),
         option(RewardType::WheelGems, _settings.chanceWheelGems),
         option(RewardType::WheelCoins, _settings.chanceWheelCoins)})
        .Execute();
    return picked;
}

// The two multipliers have no offer: their weights only make a try pass.
void AdsController::ShowOffer(RewardType rewardType) {
    if (!AdsManager::Instance->CanTakeOffer()) {
        return;
    }
    if (rewardType == RewardType::Gems) {
        adBasic->Setup({rewardType, OfferedGems}, _settings.adTimer);
    } else if (rewardType == RewardType::Soft) {
        const double coins =
            UIAdOffer::DrawCoins(_settings.coinsRewardPercent, _settings.coinsRewardRecordPercent).value_or(0.0);
        // No usable percentages, or a share that rounds to zero, means no offer this time.
        if (coins > 0.0) {
            adBasic->Setup({rewardType, coins}, _settings.adTimer);
        }
    } else if (rewardType == RewardType::WheelGems || rewardType == RewardType::WheelCoins) {
        adWheel->Setup({rewardType}, _settings.adTimer);
    }
}

}  // namespace scrapline
