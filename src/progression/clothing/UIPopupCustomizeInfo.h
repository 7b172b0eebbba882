#pragma once

#include "core/popups/UIPopup.h"
#include "data/GameData.h"

namespace scrapline {

class Image;
class Label;

// A close look at one item, with a button that puts it on or takes it off.
class UIPopupCustomizeInfo : public UIPopup {
public:
    // With an item's `icon`, the name under which the icon manager has its picture.
    static constexpr char IconPrefix[] = "Images/Icons/customize_item_";

    // Shows the item's title and description as they are, untranslated.
    void Setup(const CustomizeItem& item);
    void OnEquipClick();

    Required<Label> title{this, "title"};
    Required<Label> description{this, "description"};
    Required<Image> icon{this, "icon"};
    Required<SceneObject> equipButton{this, "equipButton"};
    Required<SceneObject> unequipButton{this, "unequipButton"};

private:
    CustomizeItem _customizeItem;
};

}  // namespace scrapline
