#pragma once

#include "core/popups/PopupManager.h"
#include "progression/forge/UIPopupForge.h"

namespace scrapline {

// Tells the forge that the last blow of the hammer has fallen.
class ForgeAnimationHelper : public Component {
public:
    void OnForgingFinished() { PopupManager::Instance->forgePopup->OnForgeAnimationFinished(); }
};

}  // namespace scrapline
