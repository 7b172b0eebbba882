#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

class Button;
class Label;

// Offers the prestige reset, once, to a player who nears the end of the map.
class UIPopupSoftReset : public UIPopup {
public:
    void OnRestart();

    Handle<Button> restartButton;
    Handle<Label> tradingLevelText;
    Required<Label> softResetCurrentBonusText{this, "softResetCurrentBonusText"};
    Required<Label> softResetNewBonusText{this, "softResetNewBonusText"};
    Required<Label> softResetButtonText{this, "softResetButtonText"};

private:
    void OnEnable() override;
};

}  // namespace scrapline
