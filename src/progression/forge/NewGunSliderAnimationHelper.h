#pragma once

#include "progression/forge/UIPopupForge.h"

namespace scrapline {

// Takes the sweep's events at the two ends of the bar. The forge is told where those lie when it is built, so nothing
// is left to measure.
class NewGunSliderAnimationHelper : public Component {
public:
    void SetSliderMinX() {}
    void SetSliderMaxX() {}

    Required<UIPopupForge> popupForge{this, "popupForge"};
};

}  // namespace scrapline
