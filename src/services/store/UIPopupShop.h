#pragma once

#include "core/events/EventSubscriptions.h"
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
    void ConvertPrestigeToGem();

    RequiredTemplate<UIInAppCombo> premiumTemplate{this, "premiumTemplate"};
    RequiredTemplate<UIInAppElite> specialTemplate{this, "specialTemplate"};
    RequiredTemplate<UICellShop> cellTemplate{this, "cellTemplate"};
    Required<SceneObject> premiumContainer{this, "premiumContainer"};
    Required<SceneObject> gemsContainer{this, "gemsContainer"};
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
    void OnDisable() override;

    // The top bar shows the skipits, so the shop has no count of its own to redraw.
    void UpdateSkips() {}
    [[nodiscard]] SceneObject& ContainerFor(InAppCategory category) const;
    [[nodiscard]] UIInAppCell& AddCell(InAppCategory category) const;
    void UpdateConversion();

    EventSubscriptions _events{this};
};

}  // namespace scrapline
