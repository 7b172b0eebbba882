#pragma once

#include "data/Enums.h"
#include "platform/engine/Component.h"

namespace scrapline {

// The main screen's offer of a companion that the player does not have yet.
class ButtonCompanion : public Component {
public:
    void UpdateData();
    void OnClick();

    CompanionType companionType = CompanionType::Drone;
    Handle<SceneObject> notificationObject;
};

}  // namespace scrapline
