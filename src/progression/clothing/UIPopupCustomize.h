#pragma once

#include <vector>

#include "core/events/EventSubscriptions.h"
#include "core/popups/UIPopup.h"
#include "data/Enums.h"
#include "platform/engine/Template.h"

namespace scrapline {

class Label;
class UICellCustomizationBodyPart;
class UICellCustomizationInfo;

// The wardrobe: a tab for each slot, and the items that the player has won for the slot on show.
class UIPopupCustomize : public UIPopup {
public:
    void ChangeCategory(ItemCategory category);
    // Costs nothing while the dialog is closed.
    void UpdateData();

    std::vector<Handle<UICellCustomizationBodyPart>> bodyParts;
    Required<SceneObject> itemsContainer{this, "itemsContainer"};
    RequiredTemplate<UICellCustomizationInfo> customizeInfoTemplate{this, "customizeInfoTemplate"};
    RequiredTemplate<SceneObject> noItemsTemplate{this, "noItemsTemplate"};
    Required<Label> containerTitleText{this, "containerTitleText"};
    // Decoration that a scene may add.
    Handle<Label> bubbleText;
    Handle<Label> progressText;
    Handle<SceneObject> progressObject;
    Handle<SceneObject> questInfo;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RebuildItemCells();

    EventSubscriptions _events{this};
};

}  // namespace scrapline
