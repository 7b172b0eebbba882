#pragma once

#include "core/events/EventSubscriptions.h"
#include "core/popups/UIPopup.h"
#include "services/ads/AdType.h"

namespace scrapline {

class Button;
class Label;

// Offers what was earned while the player was away, or by a time warp: as it is, or doubled for an ad or a skipit.
class UIPopupWelcomeBack : public UIPopup {
public:
    // Ignored while the dialog is on show. `multiplier` marks a time warp.
    void Setup(double idleReward, float totalSeconds, bool multiplier);
    void Claim();
    void ShowAd();
    // The coins on offer, until the player has chosen; otherwise 0.
    [[nodiscard]] double UnclaimedReward() const { return IsOpen() && !_claimed ? reward : 0.0; }

    Required<Label> titleText{this, "titleText"};
    Required<Label> textReward{this, "textReward"};
    Required<Label> textBasicReward{this, "textBasicReward"};
    Required<Label> textDoubleReward{this, "textDoubleReward"};
    Required<Label> idleText{this, "idleText"};
    Required<Button> buttonAdReward{this, "buttonAdReward"};
    Required<SceneObject> iconSkip{this, "iconSkip"};
    double reward = 0.0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateOffer();
    void OnAdLoaded(AdType adType);
    void OnAdWatched(AdType adType);
    void HandOver(double coins);

    EventSubscriptions _events{this};
    bool _claimed = false;
};

}  // namespace scrapline
