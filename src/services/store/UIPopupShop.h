/*
 * Declares the shop popup, with the templates for its cells, the containers that receive them and
 * the controls of the gem trade. Enabling it rebuilds the cells, while a trade refreshes only the
 * conversion controls.
 */
#pragma once

#include "core/popups/UIPopup.h"
#include "data/Enums.h"
#include "platform/engine/Template.h"

namespace scrapline {

class Button;
class Label;
class UICellShop;
class UIInAppCell;
class UIInAppCombo;
class UIInAppElite;

// Sells the configuration's packs, one cell each, and trades prestige points for gems.
class UIPopupShop : public UIPopup {
public:
    void PlayOpenSound() override;
    // Gives one gem a call, and does nothing if the points do not cover its price.
    void ConvertPrestigeToGem();

    RequiredTemplate<UIInAppCombo> premiumTemplate{this, "premiumTemplate"};
    RequiredTemplate<UIInAppElite> specialTemplate{this, "specialTemplate"};
    RequiredTemplate<UICellShop> cellTemplate{this, "cellTemplate"};
    Required<SceneObject> premiumContainer{this, "premiumContainer"};
    Required<SceneObject> gemsContainer{this, "gemsContainer"};
    // Takes the Elite packs, while those of the Skips category go to the next container.
    Required<SceneObject> skipSpecialContainer{this, "skipSpecialContainer"};
    Required<SceneObject> skipContainer{this, "skipContainer"};
    Required<SceneObject> coinsContainer{this, "coinsContainer"};
    Required<SceneObject> conversion{this, "conversion"};
    Required<Label> conversionText{this, "conversionText"};
    Required<Label> conversionPrestigeNeededText{this, "conversionPrestigeNeededText"};
    Required<Button> conversionButton{this, "conversionButton"};
    Handle<Label> textSkips;

private:
    void OnEnable() override;
    [[nodiscard]] SceneObject& ContainerFor(InAppCategory category) const;
    // The cell comes back unfilled, so the caller has to call Setup on it.
    [[nodiscard]] UIInAppCell& AddCell(InAppCategory category) const;
    void UpdateConversion();
};

}  // namespace scrapline
