#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

// The end of the fight that a first run is meant to lose. Its button takes away all that was lent for that fight and
// leaves an ordinary new player.
class UIPopupGameOverIntro : public UIPopup {
public:
    void OnButtonClick();
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _clicked = false;
};

}  // namespace scrapline
