#pragma once

#include "data/GameData.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Image;
class Label;
class Toggle;

// An item in the wardrobe's list. Pressing it puts the item on or takes it off.
class UICellCustomizationInfo : public Component {
public:
    void Setup(const CustomizeItem& item);
    void UpdateData();
    void OnCellClick();

    Required<Label> title{this, "title"};
    Required<Label> description{this, "description"};
    Required<Image> icon{this, "icon"};
    Required<SceneObject> notification{this, "notification"};
    Required<SceneObject> equipedObject{this, "equipedObject"};
    Handle<Toggle> toggle;

private:
    CustomizeItem _customizeItem;
};

}  // namespace scrapline
