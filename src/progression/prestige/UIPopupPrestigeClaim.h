#pragma once

#include "core/popups/UIPopup.h"
#include "data/Cost.h"

namespace scrapline {

class Button;
class Label;

// Turns the prestige points that have been earned into points that can be spent, for a gem.
class UIPopupPrestigeClaim : public UIPopup {
public:
    void Show() override;
    void OnButtonClick();

    [[nodiscard]] static Cost GetCost();
    [[nodiscard]] static bool CanAfford();

    // The claim itself, without its price: moves the pending points to the owned ones and to the leaderboard's total.
    static void BankPendingPoints();

    Required<Label> instructionText{this, "instructionText"};
    Required<Label> prestigeCurrentText{this, "prestigeCurrentText"};
    Required<Label> prestigeToClaimText{this, "prestigeToClaimText"};
    Required<Label> prestigeAmountText{this, "prestigeAmountText"};
    Required<Label> priceText{this, "priceText"};
    Required<Button> button{this, "button"};
    Required<SceneObject> teaserObject{this, "teaserObject"};

private:
    void UpdateData();
};

}  // namespace scrapline
