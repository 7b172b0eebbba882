#pragma once

#include "progression/forge/UIPopupForge.h"

namespace scrapline {

// Passes the end of a result panel's closing clip on to the forge.
class NewGunAnimationHelper : public Component {
public:
    void HideSuccessPopup() { popupForge->HideSuccessPopup(); }
    void HideFailurePopup() { popupForge->HideFailurePopup(); }

    Required<UIPopupForge> popupForge{this, "popupForge"};
};

}  // namespace scrapline
