#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/SettingsData.h"
#include "platform/engine/Component.h"
#include "ui/rewards/RewardData.h"

namespace scrapline {

class UIAdBasic;
class UIAdWheel;

// Decides when a timed offer slides in, and which. Its loop ends with an offer and starts again when that one closes.
class AdsController : public Component {
public:
    void StartAdTimer();
    void HideAds();

    Required<UIAdBasic> adBasic{this, "adBasic"};
    Required<UIAdWheel> adWheel{this, "adWheel"};

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Routine OfferLoop();
    [[nodiscard]] bool IsOfferOnShow() const;
    [[nodiscard]] bool MayShowOffer() const;
    [[nodiscard]] RewardType PickRewardType() const;
    void ShowOffer(RewardType rewardType);

    EventSubscriptions _events{this};
    AdsSettingsData _settings;
    RoutineHandle _running;
    bool _isActive = false;  // this run of the loop has shown an offer
};

}  // namespace scrapline
