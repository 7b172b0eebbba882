#pragma once

#include "core/events/EventSubscriptions.h"
#include "core/popups/UIPopup.h"
#include "services/ads/AdType.h"

namespace scrapline {

class Label;

// The choice after a defeat: go on for a skipit or an ad and bank the unclaimed prestige points, or restart and lose
// them with the kill streak.
class UIPopupGameOver : public UIPopup {
public:
    void OnContinueClick();
    void OnSoftResetClick();

    Required<SceneObject> continuePlayingButton{this, "continuePlayingButton"};
    Required<Label> restartButtonText{this, "restartButtonText"};
    Required<Label> adButtonText{this, "adButtonText"};
    Required<SceneObject> freeIconSkip{this, "freeIconSkip"};
    Required<SceneObject> adIcon{this, "adIcon"};

private:
    void OnEnable() override;
    void OnDisable() override;

    void CheckForAd();
    void OnAdLoaded(AdType adType);
    void OnAdWatched(AdType adType);

    EventSubscriptions _events{this};
};

}  // namespace scrapline
