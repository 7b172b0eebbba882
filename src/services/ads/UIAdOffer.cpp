/*
 * Runs an offer from its appearance to its end, which comes by payment or by timeout. A skipit and
 * a watched ad both end in `OnAdWatched`, where a flag lets each showing be settled only once. The
 * countdown stands still while the offer's area is out of sight.
 */
#include "services/ads/UIAdOffer.h"

#include <utility>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "services/ads/AdsManager.h"

namespace scrapline {

void UIAdOffer::WatchAd() {
    // A skipit settles the offer at once. With an ad, the event does it later.
    if (!IsLeaving() && AdsManager::Instance->SpendSkipitOrShowAd(adType)) {
        OnAdWatched(adType);
    }
}

std::optional<double> UIAdOffer::DrawCoins(const std::vector<float>& belowRecord, const std::vector<float>& atRecord) {
    const double record = Saved().maxSoftAmount;
    // An amount equal to the record already counts as at the record.
    const std::vector<float>& percent = Saved().softAmount < record ? belowRecord : atRecord;
    if (percent.size() < 2) {
        return std::nullopt;
    }
    // The share is taken of the record, not of the present amount: a record of 1000 with 10 and 20
    // percent gives 100 to 200 coins.
    const float share = Random::Global().Between(percent[0] / 100.0F, percent[1] / 100.0F);
    return RoundToEven(record * static_cast<double>(share));
}

bool UIAdOffer::IsAreaOnShow() const {
    // An area with no draw state counts as out of sight.
    const std::optional<DrawState> area = DrawState::Of(*Object().Parent());
    return area && area->tint.a > 0.0F && !PopupManager::Instance->IsAnyPopupOpen() &&
           !EnemyManager::Instance->IsCutscenePlaying();
}

void UIAdOffer::OnEnable() {
    _events.Listen(EventManagerEnum::AD_Watched, &UIAdOffer::OnAdWatched);
    UITeaser::OnEnable();
}

void UIAdOffer::Present(float time) {
    Appear();
    _timer = _time = time;
    _countdownActive = true;
    _settled = false;
    iconSkip->SetActive(AdsManager::HasSkipit());
    SoundManager::Instance->Ad_appear.Post(*this);
}

// An offer out of sight waits for the player, as it does while the whole main screen is hidden.
void UIAdOffer::Update() {
    if (!_countdownActive || !IsAreaOnShow()) {
        return;
    }
    if (_timer >= 0.0F) {
        _timer -= Time::Delta();
    } else {
        SoundManager::Instance->Ad_disappear.Post(*this);
        CloseNoSound();
        _countdownActive = false;
    }
}

// An ad that began in the offer's last moment finds it closing, and still pays.
void UIAdOffer::OnAdWatched(AdType watched) {
    // The first call settles the offer. One for another kind of ad also closes it, but without a
    // reward.
    if (std::exchange(_settled, true)) {
        return;
    }
    _countdownActive = false;
    if (watched == adType) {
        AdsManager::Instance->GiveReward(_rewardData);
    }
    CloseDirectly();
}

}  // namespace scrapline
