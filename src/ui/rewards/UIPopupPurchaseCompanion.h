#pragma once

#include "core/events/EventSubscriptions.h"
#include "core/popups/UIPopup.h"
#include "data/Enums.h"
#include "services/ads/AdType.h"

namespace scrapline {

class Button;
class Label;

// Unlocks a companion after a number of ads or skipits. The count is in the save, so it may be paid off over time.
class UIPopupPurchaseCompanion : public UIPopup {
public:
    void Setup(CompanionType type);
    void ShowAd();
    void OnBuy();

    Required<SceneObject> freeIconSkip{this, "freeIconSkip"};
    Required<SceneObject> adIcon{this, "adIcon"};
    Required<Label> buttonText{this, "buttonText"};
    Required<Button> buyButton{this, "buyButton"};
    CompanionType companionType = CompanionType::Drone;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateData();
    void OnAdLoaded(AdType adType);
    void OnAdWatched(AdType adType);

    EventSubscriptions _events{this};
};

}  // namespace scrapline
