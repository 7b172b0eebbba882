#pragma once

#include <string>

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Image;
class Label;
class Toggle;

// The wardrobe's tab for one slot. It shows what is worn there, and a badge while the slot has an item never worn.
class UICellCustomizationBodyPart : public Component {
public:
    [[nodiscard]] static std::string TitleOf(ItemCategory slot);

    void UpdateData();
    void OnBodyPartClick();
    void Select() const;
    void Deselect() const;

    ItemCategory category = ItemCategory::Head;
    Required<Image> icon{this, "icon"};
    Required<SceneObject> plusIcon{this, "plusIcon"};
    Required<SceneObject> notification{this, "notification"};
    Required<SceneObject> selectedObject{this, "selectedObject"};
    Required<Label> bodyPartText{this, "bodyPartText"};
    Required<Toggle> toggle{this, "toggle"};

private:
    void OnEnable() override;
    void OnDisable() override;

    EventSubscriptions _events{this};
};

}  // namespace scrapline
