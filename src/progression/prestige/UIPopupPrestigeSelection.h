#pragma once

#include <vector>

#include "core/events/EventSubscriptions.h"
#include "core/popups/UIPopup.h"

namespace scrapline {

class Button;
class Image;
class Label;
class UIButtonPrestige;

// The tree of permanent upgrades, with the box that describes and sells one of them.
class UIPopupPrestigeSelection : public UIPopup {
public:
    void UpdateData();
    void ShowPopup(UIButtonPrestige& node);
    void BuyUpgrade();
    void HideInfoPopup();
    void OnContinueClick();

    // Whether a visit would find anything to buy.
    [[nodiscard]] bool HasUpgradeOnOffer() const;

    Required<Label> titleText{this, "titleText"};
    std::vector<Handle<UIButtonPrestige>> prestigeButtons;
    Required<UIPopup> popup{this, "popup"};
    Handle<UIButtonPrestige> upgradeToBuy;
    Required<Label> upgradeName{this, "upgradeName"};
    Required<Label> upgradeDescription{this, "upgradeDescription"};
    Required<Label> upgradeCost{this, "upgradeCost"};
    Required<Button> upgradeCostButton{this, "upgradeCostButton"};
    std::vector<Handle<SceneObject>> popupStars;
    Required<Image> popupIcon{this, "popupIcon"};

private:
    void OnEnable() override;
    void OnDisable() override;

    EventSubscriptions _events{this};
};

}  // namespace scrapline
