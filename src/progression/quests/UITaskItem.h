#pragma once

#include <map>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/widgets/Sprite.h"
#include "progression/quests/Quest.h"

namespace scrapline {

class Button;
class Image;
class Label;

// One row of the tasks dialog: what a quest asks for, how far it has come, and the button that claims it.
class UITaskItem : public Component {
public:
    void Setup(const QuestSaveData& record);
    void OnClick();

    Handle<Label> nameText;
    Required<Label> descriptionText{this, "descriptionText"};
    Required<Label> progressText{this, "progressText"};
    Required<Image> progressIcon{this, "progressIcon"};
    Required<SceneObject> questFinishedObject{this, "questFinishedObject"};
    std::optional<Quest> quest;
    Required<Button> button{this, "button"};
    Required<Image> kindIcon{this, "kindIcon"};
    std::map<QuestType, Sprite> kindIcons;  // other kinds keep the icon that the row was built with
};

}  // namespace scrapline
