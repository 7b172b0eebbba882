#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

// The box that a claimed quest leaves behind. The third tap opens it and gives the reward.
class UIPopupQuestReward : public UIPopup {
public:
    void Setup() { Show(); }
    void Claim() { Close(); }
    void OnClaimClick();
    void PlayOpenSound() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int _boxTapCount = 0;
};

}  // namespace scrapline
